/*
 * Shows the answer, or its current record alone, in one grid, and carries out the buttons and keys
 * that change its look. Handlers alter the state flags, the font or answer_.look and then call
 * arrange(), which derives the controls and the grid from them and emits lookChanged. The page
 * works on an AnswerSet that it does not own. SettaFormRisposta() has to follow each new run,
 * because the memo menu and the chosen font belong to one answer.
 */
#include "query/window/AnswerPage.h"

#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "query/dialogs/OrdETot.h"
#include "query/dialogs/Somma.h"
#include "query/window/AnswerGrid.h"
#include "session/windows/MostraMemo.h"

#include <QAction>
#include <QFontDialog>
#include <QScopeGuard>

namespace torvi::query {

AnswerPage::AnswerPage(AnswerSet& answer) : answer_(answer), DBGrid2(new AnswerGrid)
{
    ButtonFont->setToolTip("Carattere");
    ButtonFont->setFixedWidth(ButtonCappotta->sizeHint().width() + 8);
    ButtonCappotta->setToolTip("Record singolo (F7)");
    // The grid's own actions form its context menu; fillMemoMenu() supplies them.
    DBGrid2->setContextMenuPolicy(Qt::ActionsContextMenu);
    PanelLegenda =
        ui::panel("PanelLegenda", ui::row({"F3: elimina campo", "F4: aspetto base", "F5: raggruppa cifre",
                                           "F7: record singolo", ui::stretch}));
    PanelLegenda->layout()->setSpacing(32);
    setLayout(ui::column({ui::row({ButtonNumeroRecord, ui::stretch, ButtonFont, ButtonCappotta, ButtonSomma,
                                   ButtonOrdina, ButtonGrafico, ButtonStampa, ButtonEsporta,
                                   ButtonRitornaQuery, ButtonRitorna, ButtonChiudi2}),
                          DBGrid2, PanelLegenda}));
    layout()->setContentsMargins({});
    setFocusProxy(DBGrid2);
    // arrange() enables this button but does not show it, so whoever needs it must do that.
    ButtonRitorna->hide();

    ui::onClick(ButtonNumeroRecord, [this] { ButtonNumeroRecordClick(); });
    ui::onClick(ButtonFont, [this] { ButtonFontClick(); });
    ui::onClick(ButtonSomma, [this] { ButtonSommaClick(); });
    ui::onClick(ButtonOrdina, [this] { ButtonOrdinaClick(); });
    connect(DBGrid2, &AnswerGrid::lookEdited, this, &AnswerPage::lookChanged);

    // Hides the column unless it is the only one shown: with three shown, 3 == 1 is false and it
    // goes; with one it stays, so the grid is not left without columns.
    onLookKey(Qt::Key_F3,
              [this](ColumnLook& column) { column.Vis = shownColumns(answer_.look).size() == 1; });
    onLookKey(Qt::Key_F4, [this](ColumnLook&) { answer_.refresh(); });
    // Steps the grouping through 0, 1, 2 and back to 0.
    onLookKey(Qt::Key_F5, [](ColumnLook& column) {
        column.Raggruppa.grouping =
            static_cast<Grouping>((static_cast<int>(column.Raggruppa.grouping) + 1) % 3);
    });
    ui::onKey(this, Qt::Key_F7, [this] { MostraUnRecord(); });
}

void AnswerPage::onLookKey(Qt::Key key, std::function<void(ColumnLook&)> change)
{
    ui::onKey(this, key, [this, change] {
        ColumnLook* column = DBGrid2->currentColumn();
        if (showsOneRecord_ || !column)
            return;
        // Runs when the lambda ends, after the change, even if the change throws.
        const auto show = qScopeGuard([this] { arrange(); });
        change(*column);
    });
}

// The flag is cleared before arrange(), which picks the rows by it. goToFirstColumn() comes last
// because it needs the look that arrange() hands to the grid.
void AnswerPage::SettaFormRisposta()
{
    showsOneRecord_ = false;
    chosenFont_.reset();
    DBGrid2->useFont(font());
    fillMemoMenu();
    arrange();
    DBGrid2->goToFirstColumn();
}

void AnswerPage::VRVisualizza()
{
    // Nothing in this class sets it back, so the page keeps this layout for good.
    lookOnly_ = true;
    arrange();
}

void AnswerPage::MostraUnRecord()
{
    if (!answer_.isOpen())
        return;
    // Filled only on opening, and before arrange() displays it. Closing leaves the old contents in
    // place.
    if (!showsOneRecord_)
        TabRecTmp.fill(answer_, answer_.look);
    showsOneRecord_ = !showsOneRecord_;
    arrange();
}

db::Dataset& AnswerPage::shownRows()
{
    // The two branches have different types, so one is cast to the common base for the expression
    // to yield a reference.
    return showsOneRecord_ ? static_cast<db::Dataset&>(TabRecTmp) : answer_;
}

/// Brings the controls in line with the state, after any change of it.
void AnswerPage::arrange()
{
    for (QWidget* control : std::initializer_list<QWidget*>{ButtonSomma, ButtonOrdina, ButtonEsporta,
                                                            ButtonGrafico, PanelLegenda})
        control->setVisible(!showsOneRecord_);
    for (QWidget* button : {ButtonNumeroRecord, ButtonCappotta, ButtonSomma, ButtonOrdina, ButtonGrafico,
                            ButtonStampa, ButtonEsporta, ButtonRitorna})
        button->setEnabled(answer_.isOpen());
    // The conditions of these two buttons are opposites, so exactly one of the two is offered.
    ButtonRitornaQuery->setVisible(!showsOneRecord_ && !lookOnly_);
    ButtonChiudi2->setVisible(showsOneRecord_ || lookOnly_);

    // In the single-record view the last column stretches, and the grid then stores no widths.
    DBGrid2->display(shownRows(), showsOneRecord_ ? TabRecTmp.look : answer_.look, showsOneRecord_);
    DBGrid2->setFocus();
    emit lookChanged();
}

void AnswerPage::fillMemoMenu()
{
    // A deleted QAction takes itself off the grid, so entries of the previous answer do not linger
    // with outdated field numbers.
    qDeleteAll(DBGrid2->actions());
    for (int field = 0; field < answer_.fieldCount(); ++field) {
        if (!answer_.field(field).isBlob())
            continue;
        const QString name = answer_.field(field).name;
        auto* item = ui::named<QAction>("Mostra" + name, "Mostra campo " + name, DBGrid2);
        ui::onTrigger(item, [this, field] { PopupMostraClick(field); });
        DBGrid2->addAction(item);
    }
}

void AnswerPage::ButtonNumeroRecordClick()
{
    const int count = [this] {
        // Lives only inside the lambda, so the busy state ends before the message opens.
        const ui::Busy busy(this);
        return answer_.rowCount();
    }();
    ui::showMessage("Numero record presenti: " + text::grouped(count, 0));
}

void AnswerPage::ButtonSommaClick()
{
    TSommaForm(this, answer_).showModal();
}

void AnswerPage::ButtonOrdinaClick()
{
    if (TOrdETotForm(this, answer_.fields(), answer_.look).showModal() != ui::Answer::Ok)
        return;
    // Declared before `busy` and therefore destroyed after it: the page is redrawn once the busy
    // state is over, also when the ordering throws.
    const auto show = qScopeGuard([this] { arrange(); });
    const ui::Busy busy(this);
    answer_.applyOrdering();
}

void AnswerPage::ButtonFontClick()
{
    // The dialog lists real families, and the window's font may name only an alias.
    const QFont proposed(fontInfo().family(), 9, QFont::Bold);
    QFontDialog dialog(chosenFont_.value_or(proposed), this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    chosenFont_ = dialog.selectedFont();
    // Precedes arrange(), which works out the column widths from the grid's font.
    DBGrid2->useFont(*chosenFont_);
    arrange();
}

void AnswerPage::PopupMostraClick(int field)
{
    TMostraMemoForm viewer(this);
    viewer.setWindowTitle("Campo " + answer_.field(field).name);
    // Read from answer_, not from the shown rows, since the field number counts the answer's
    // fields even in the single-record view.
    viewer.Memo->setPlainText(answer_.text(field));
    viewer.showModal();
}

} // namespace torvi::query
