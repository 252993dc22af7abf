#pragma once

#include "documents/DMDocF.h"
#include "platform/firebird/StatementCache.h"
#include "workorders/import/ImportHistory.h"
#include "workorders/import/ImportSettings.h"

#include <QSet>

namespace torvi {

/// Writes the records of one sound file into the company, on the session's transaction, which the caller
/// commits once for the whole file. A row whose values the database refuses goes into the log, and the next
/// record is tried; any other failure is thrown, and the caller undoes the file.
class RecordImport {
public:
    using Log = std::function<void(const QString& line)>;

    struct Context {
        SessionCell session;
        TDataModuleDocF& documents;
        const ImportSettings& settings;
        ImportHistory& history;
        Log log;
    };

    /// Whether the file may add work orders and hides to an order that is in the database already.
    enum class Continues { No, Order };

    RecordImport(Context context, CustomerOrder order, bool isNewFile, Continues continues = Continues::No);

    void write(const WorkOrderFile::Record& record);

    int workOrdersCreated() const { return workOrdersCreated_; }
    /// The incoming note that this file has created, if any.
    std::optional<int> noteId() const { return noteId_; }
    const QStringList& serials() const { return serials_; }

private:
    void ImportaAnamag(const ArticleRecord& article);
    void ImportaBolla(const WorkOrderRecord& workOrder);
    bool ImportaDdtCarico(const HideRecord& hide);
    void ImportaAnamagDdtCarico(const HideRecord& hide);

    void writeOrderRows(int orderId, const WorkOrderRecord& workOrder);
    bool ensureHideArticle(const HideRecord& hide);
    /// What the statement returns; nothing when it fails, and then the heading goes before the error in the
    /// log.
    std::optional<db::Value> tryInsert(const QString& statement, const db::Params& values, const char* table,
                                       const QString& line, const QString& heading = {});
    db::Params withFileValues(db::Params values) const;

    Context context_;
    db::Transaction& transaction_;
    db::StatementCache statements_{transaction_};
    documents::SerialSource newSerials_{context_.session};
    CustomerOrder order_;
    QDate today_ = QDate::currentDate();
    bool mayCreateWorkOrders_;
    bool mayCreateNote_;
    // What the statements that run for each record take, made once for the file: a record sets its own values
    // in the order of the names.
    const db::Params fileValues_;
    db::Params orderValues_;
    db::Params rowValues_{{"id", {}},   {"row", {}},      {"code", {}},
                          {"size", {}}, {"quantity", {}}, {"description", {}}};
    db::Params noteValues_{{"id", {}}, {"note", {}}};
    db::Params hideValues_;

    /// When the file goes on with an order of this window: the barcodes of the order's work orders.
    QSet<QString> importedWorkOrders_;
    int workOrdersCreated_ = 0;
    std::optional<int> noteId_;
    int noteRow_ = 1;
    /// The hides' articles that the company is known to have: nothing in the file removes one.
    QSet<QString> hideArticles_;
    QStringList serials_;
};

} // namespace torvi
