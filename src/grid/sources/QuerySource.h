#pragma once

#include "grid/GridProperties.h"
#include "grid/sources/Source.h"
#include "platform/dataset/QueryDataset.h"

namespace torvi::grid {

/// Searches and sorts by rewriting the statement, whose text therefore always tells what is shown.
class QuerySource : public Source {
public:
    QuerySource(db::QueryDataset& query, const Properties& properties)
        : query_(query), properties_(properties)
    {
    }

    SourceKind kind() const override { return SourceKind::Query; }
    db::Connection* connection() const override { return &query_.transaction().connection(); }

    void prepare(const Sort& sort) override;
    void resort() override { reopen(); }
    void search(const Search& search, const Sort& sort) override;
    void cancelSearch() override;
    void reload() override { cancelSearch(); }
    bool canBeQueried() const override { return !mainTable().isEmpty(); }
    void openQueryTool(query::QueryOptions options) override;

    void searchAllFields(const QString& text);
    /// For a window that has just set the statement anew: keeps the last search in force.
    void appendLastCondition() { query_.sql += conditionLines(lastCondition_); }

    QString statement() const { return query_.sqlText(); }

private:
    QString mainTable() const;
    void reopen();
    void showFound(const QString& condition, const QStringList& order);
    QStringList conditionLines(const QString& condition) const;
    QStringList orderLines(const Sort& sort) const;
    QStringList primaryKeyOrder() const;
    QString expressionOf(const db::Field& field) const;

    db::QueryDataset& query_;
    const Properties& properties_;
    QString lastCondition_;
    QStringList addedOrder_;
    bool searching_ = false; ///< A search gives its own order.
};

} // namespace torvi::grid
