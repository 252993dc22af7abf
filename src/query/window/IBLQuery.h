#pragma once

#include "platform/dataset/TableDataset.h"
#include "platform/ui/Dialog.h"
#include "query/QueryOptions.h"
#include "query/QuerySettings.h"
#include "query/history/StoredQuery.h"
#include "query/print/AnswerPrinter.h"

class QStackedWidget;

namespace torvi::query {

class AnswerPage;
class DefinitionPage;

/// The query window: a definition, and the answer that running it gives. It ends with Ok when "Ritorna" has
/// handed a record back.
class TIBLQueryForm : public ui::Dialog {
public:
    /// Works on the transaction; the opener's table only lends its name and takes the returned record.
    TIBLQueryForm(db::Transaction& transaction, db::TableDataset& table, QueryOptions options);
    ~TIBLQueryForm() override;

    /// Carries out what the options ask for at the start.
    void FormActivate();

    static void MostraBoolean(int value);

private:
    void connectDefinitionPage();
    void connectAnswerPage();
    void keyPressEvent(QKeyEvent* event) override;
    bool mayClose(ui::Answer answer) override;

    void showPage(QWidget* page);
    bool ButtonEseguiClick();
    void ButtonRitornaQueryClick();
    void ButtonRitornaClick();
    void ButtonStampaClick();
    void PrecedenteClick();
    void SuccessivaClick();

    const QueryOptions options_;
    db::TableDataset& openerTable_;
    QuerySettings settings_;
    TIBFQuerForm engine_;
    Definition TabIntTmp;
    AnswerSet TabRispTmp;
    std::unique_ptr<StoredQuery> stored_; ///< Only in history mode.
    AnswerPrinter printer_{this, options_};
    bool singleRecordRequested_ = false; ///< The next run shows the single record.

    QStackedWidget* pages_;
    DefinitionPage* definitionPage_;
    AnswerPage* answerPage_;
};

} // namespace torvi::query
