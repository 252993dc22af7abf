/*
 * Lets the operator build a list of work orders and run it through the cutting software as one
 * batch. `TabAnteprima` holds the rows, `handler_` fills it and changes the statuses, and the grid
 * follows the model's signals. `setState` alone decides which controls are usable, so a change of
 * phase has to pass through it. A run goes from `Ready` to `Running`, then back to `Ready` if it
 * stops before the orders are handed over, or on to `Finished`, which only clearing the list
 * leaves.
 */
#include "automation/conversion/batch/ConversioneDxfMultipla.h"

#include "platform/ui/Actions.h"

#include <QHeaderView>
#include <QPainter>
#include <QScopeGuard>
#include <QSplitter>
#include <QStyledItemDelegate>

namespace torvi {
namespace {

/// The current row keeps the colour of its status, and a frame marks it instead.
class StatusColours : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // Only the copy loses the selection and focus flags; `option` keeps them, and the test
        // after the painting relies on that.
        QStyleOptionViewItem cell = option;
        cell.state &= ~(QStyle::State_Selected | QStyle::State_HasFocus);
        // A cell with a status gets its background from the base class, so only cells without one
        // need the plain fill.
        if (!index.data(Qt::BackgroundRole).isValid())
            painter->fillRect(cell.rect, cell.palette.base()); // over the view's highlight of the row
        QStyledItemDelegate::paint(painter, cell, index);
        // Drawn last, or the cell's own background would cover the frame.
        if (option.state & QStyle::State_Selected)
            frameCell(painter, option, index);
    }

private:
    static void frameCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        constexpr int width = 2;
        const QRect cell = option.rect;
        const QColor colour = option.palette.color(QPalette::Highlight);
        painter->fillRect(cell.left(), cell.top(), cell.width(), width, colour);
        // `QRect::bottom()` is the last line inside the cell, hence the + 1: with top 0 and height
        // 20 it is 19, and the strip starts at 18 and covers 18 and 19.
        painter->fillRect(cell.left(), cell.bottom() - width + 1, cell.width(), width, colour);
        // The side strips appear only on the outer columns, so the cells' strips join into one
        // frame around the row.
        if (index.column() == 0)
            painter->fillRect(cell.left(), cell.top(), width, cell.height(), colour);
        if (index.column() == index.model()->columnCount() - 1)
            painter->fillRect(cell.right() - width + 1, cell.top(), width, cell.height(), colour);
    }
};

} // namespace

TConversioneDxfMultiplaFrame::TConversioneDxfMultiplaFrame(TDataModuleTorviRobo& module,
                                                           const QCheckBox* CheckControlloCodici)
    : ConversionFrame("ConversioneDxfMultiplaFrame", module, CheckControlloCodici),
      handler_(module, TabAnteprima, progress_, summary_)
{
    EditCodice->setToolTip("Inserire un barcode e premere invio per aggiungere la bolla alla lista");
    ui::onEnter(EditCodice, [this] { add(); });
    ui::onClick(ButtonAggiungi, [this] { add(); });
    ui::onClick(ButtonRimuoviBolla, [this] { removeCurrent(); });
    ui::onClick(ButtonRimuoviTutto, [this] { removeAll(); });

    auto* splitter = new QSplitter(Qt::Vertical);
    splitter->setChildrenCollapsible(false);
    splitter->addWidget(listPane());
    splitter->addWidget(ui::panel("PanelRiepilogo", summaryPane()));
    setLayout(ui::column({codeLabel("LabelCodice"),
                          ui::row({ui::grow(EditCodice), ButtonAggiungi,
                                   ui::label("LabelCodiceHelp", "(Premere INVIO o \"Aggiungi\")")}),
                          ui::grow(splitter)}));
    // When the settings fail the check, the frame stays in `Misconfigured`, where nothing can be
    // added, removed or run.
    setState(handler_.Verifica() ? State::Empty : State::Misconfigured);
}

QWidget* TConversioneDxfMultiplaFrame::listPane()
{
    // The position of "Descrizione" among the model's titles; it must move with them. This column
    // stretches over the space that the fitted ones leave.
    constexpr int descriptionColumn = 4;
    GridAnteprima->setModel(&TabAnteprima);
    GridAnteprima->setItemDelegate(new StatusColours(GridAnteprima));
    GridAnteprima->setSelectionMode(QTableView::SingleSelection);
    GridAnteprima->setSelectionBehavior(QTableView::SelectRows);
    GridAnteprima->setFocusPolicy(Qt::TabFocus); // a click picks a row, and leaves the keys to the scanner
    GridAnteprima->setTabKeyNavigation(false);
    GridAnteprima->setWordWrap(false);
    GridAnteprima->verticalHeader()->hide();
    GridAnteprima->horizontalHeader()->setHighlightSections(false);
    GridAnteprima->horizontalHeader()->setMinimumSectionSize(90);
    GridAnteprima->horizontalHeader()->setSectionResizeMode(descriptionColumn, QHeaderView::Stretch);
    // The header's own fitting to contents misses the rows that arrive later.
    const auto fitColumns = [this] {
        for (int column = 0; column < TabAnteprima.columnCount(); ++column) {
            if (column != descriptionColumn)
                GridAnteprima->resizeColumnToContents(column);
        }
    };
    connect(&TabAnteprima, &QAbstractItemModel::rowsInserted, GridAnteprima, fitColumns);
    // A new status can need a wider column than the old one, so changes refit the columns too.
    connect(&TabAnteprima, &QAbstractItemModel::dataChanged, GridAnteprima, fitColumns);
    return ui::panel("PanelAnteprima",
                     ui::column({ui::row({ui::label("LabelAnteprima", "Lista bolle:"), ui::stretch,
                                          ButtonRimuoviBolla, ButtonRimuoviTutto, ButtonElaboraLAY}),
                                 ui::grow(GridAnteprima)}));
}

void TConversioneDxfMultiplaFrame::setState(State state)
{
    state_ = state;
    const bool editable = state == State::Empty || state == State::Ready;
    EditCodice->setEnabled(editable);
    ButtonAggiungi->setEnabled(editable);
    ButtonRimuoviBolla->setEnabled(editable);
    // Stays enabled after a run, since clearing the list is then the way to start another batch.
    ButtonRimuoviTutto->setEnabled(editable || state == State::Finished);
    ButtonElaboraLAY->setEnabled(state == State::Ready);
    if (editable)
        EditCodice->setFocus();
    else
        MemoRiepilogo->setFocus(); // or a stray scan would change the window's options
}

void TConversioneDxfMultiplaFrame::add()
{
    try {
        handler_.Aggiungi(takeCode());
        // The handler appends at the end, so the last row is the one just added. Selecting it
        // shows the operator what the scan brought in.
        GridAnteprima->setCurrentIndex(TabAnteprima.index(TabAnteprima.rowCount() - 1, 0));
        setState(State::Ready);
    } catch (const Error& error) {
        // A refused code leaves the list and the state as they were.
        ui::warn("Operazione non consentita\r" + messageOf(error));
    }
    EditCodice->setFocus();
}

bool TConversioneDxfMultiplaFrame::requireRows() const
{
    if (TabAnteprima.isEmpty())
        ui::warn("Operazione non consentita:\rNessuna bolla in lista");
    return !TabAnteprima.isEmpty();
}

void TConversioneDxfMultiplaFrame::removeCurrent()
{
    // With no current row the index gives -1, and the model throws before the state is touched.
    if (requireRows())
        TabAnteprima.remove(GridAnteprima->currentIndex().row());
    // Removing the last row must also disable the run.
    setState(TabAnteprima.isEmpty() ? State::Empty : State::Ready);
}

void TConversioneDxfMultiplaFrame::removeAll()
{
    if (requireRows()) {
        TabAnteprima.clear();
        MemoRiepilogo->clear();
    }
    setState(State::Empty);
}

void TConversioneDxfMultiplaFrame::ElaboraLAY(LayMode mode)
{
    MemoRiepilogo->clear();
    if (TabAnteprima.isEmpty())
        return ui::warn("Elaborazione non consentita\rNessuna bolla in lista");
    const ui::Busy busy(this);
    // Disables the editing and the run button while the batch is being worked on.
    setState(State::Running);
    // The state to return to until the operator has confirmed. The guard reads it on leaving, by
    // reference, so the later assignment counts on each way out, exceptions included.
    State afterwards = State::Ready;
    const auto leaveRunning = qScopeGuard([&] { setState(afterwards); });

    if (mode != LayMode::CheckOnly) {
        // No batch comes back if a single order was refused. The refused rows are marked and the
        // next analysis passes over them, so a second run can go ahead with the others.
        const auto batch = handler_.Analizza();
        if (!batch)
            return ui::warn("Elaborazione non consentita");
        // One order processed before is enough to change what the confirmation is told.
        if (!confirmRun(std::ranges::any_of(*batch, &TLayElabInfo::processedBefore)))
            return;
        // Set before the hand-over, so that even a failed run ends in `Finished` and cannot be
        // started again on the same list.
        afterwards = State::Finished;
        const LayOutcome outcome = handler_.Elabora(*batch);
        announce(outcome);
        // Completion with anomalies still goes on to the check, unless the mode ends with the
        // processing.
        if (outcome == LayOutcome::Failed || mode == LayMode::ProcessOnly)
            return;
    }
    if (!handler_.VerificaLay())
        ui::showError("Verifica lay fallita");
}

bool TConversioneDxfMultiplaFrame::mayClose() const
{
    // Only `Ready` means that the list holds work not yet handed over; a check on its own also
    // returns there.
    return state_ != State::Ready ||
           ui::confirm("Sono state aggiunte delle bolle in lista ma non sono ancora state elaborate.\n"
                       "Chiudere lo stesso?",
                       ui::Message::Kind::Warning);
}

} // namespace torvi
