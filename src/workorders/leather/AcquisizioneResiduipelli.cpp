/*
 * Lets an operator scan an incoming note and then its hides, type what is left of each, and have
 * them unloaded. A scanned code picks the note while `remnants_` is empty and counts as a hide's
 * serial afterwards; the check box then chooses between gathering residuals for one joint unload
 * and unloading each hide at once. The grid's rows come from `QueryAnteprima`, but its residual
 * column and colours are read from `remnants_` as they are painted. A change of note therefore
 * goes through `showNote`, and a change of residuals needs only `showResiduals`.
 */
#include "workorders/leather/AcquisizioneResiduipelli.h"

#include "automation/DMTorviRobo.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "session/OpenSession.h"
#include "workorders/leather/Hides.h"
#include "workorders/leather/ImpostazioniPelli.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace torvi {
namespace {

// The first three follow the columns of the select in the form's constructor, and the fourth is
// the one that `PreviewModel` adds, so the select, these titles and the two indexes change
// together.
constexpr const char* columnTitles[] = {"Articolo", "Seriale", "Descrizione", "Residuo"};
constexpr int serialColumn = 1;
/// Shown beside the note's own columns: what the operator has typed for the hide.
constexpr int residualColumn = 3;

// Nothing when the box is cancelled. `insistOnResidual` stops on that but asks again after an
// empty answer, while `ElaboraSeriale` takes both as giving up.
std::optional<QString> askResidual(const QString& title)
{
    return ui::ask({.title = title, .label = "Inserire la quantità residua:"});
}

/// Asks until the answer is a quantity that the hide can have left, or the operator cancels.
std::optional<double> insistOnResidual(const db::Record& hide)
{
    while (const auto answer = askResidual("Scarico pelle consumata")) {
        const auto residual = leather::parseResidual(*answer);
        // For a hide of 3,5 the answer "4" is a number but too much, so the operator is warned and
        // asked again; "3,5" is accepted, since the whole hide may be left.
        const auto beyond = residual ? leather::residualBeyondHide(hide, *residual) : std::nullopt;
        if (residual && !beyond)
            return residual;
        ui::warn(beyond              ? *beyond
                 : answer->isEmpty() ? "Inserire una quantità residua"
                                     : "Inserire una quantità residua valida");
    }
    return std::nullopt;
}

} // namespace

// Lays the typed residuals over the query's rows: the dataset's model serves its own columns, and
// this one answers for the extra column and for the colours of the whole row.
class TAcquisizioneResiduipelliForm::PreviewModel : public db::DatasetModel {
public:
    explicit PreviewModel(const std::optional<Remnants>& remnants) : remnants_(remnants) {}

    int columnCount(const QModelIndex& parent = {}) const override
    {
        // Three fields become four. Any other count, such as 0, passes unchanged, so that the
        // residual column never stands alone beside no data.
        const int fields = DatasetModel::columnCount(parent);
        return fields == residualColumn ? fields + 1 : fields;
    }

    QVariant data(const QModelIndex& index, int role) const override
    {
        // Before the test of the column, because the colours apply to the whole row and not just
        // to the residual.
        if (role == Qt::BackgroundRole || role == Qt::ForegroundRole)
            return colour(index, role);
        if (index.column() != residualColumn)
            return DatasetModel::data(index, role);
        if (role == Qt::TextAlignmentRole)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        // A residual of 0 is shown as a number, because the optional tells it from a hide for
        // which nothing was typed.
        const auto residual = remnants_ ? remnants_->residualOf(serialOf(index)) : std::nullopt;
        return role == Qt::DisplayRole && residual ? text::number(*residual) : QVariant();
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        // With the three selected fields `columnCount` is at most 4, which keeps the section
        // within the titles.
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section < columnCount())
            return QString(columnTitles[section]);
        return DatasetModel::headerData(section, orientation, role);
    }

private:
    QVariant colour(const QModelIndex& index, int role) const
    {
        const QString serial = serialOf(index);
        // Unloaded goes before typed: an unload leaves the residual in memory, so a hide can be
        // both, and is then yellow. One that is neither keeps the view's usual colours.
        const bool unloaded = remnants_ && remnants_->wasUnloaded(serial);
        if (!unloaded && !(remnants_ && remnants_->ContienePelle(serial)))
            return {};
        return QColor(role == Qt::ForegroundRole ? Qt::black : unloaded ? Qt::yellow : Qt::green);
    }

    static QString serialOf(const QModelIndex& index)
    {
        // Goes back through `data` of this model, but for a column other than the residual one and
        // for the display role, so it ends in the dataset's own answer.
        return index.siblingAtColumn(serialColumn).data().toString();
    }

    // The form's own optional and not a copy, so that the model follows each note that is picked
    // or dropped without being told.
    const std::optional<Remnants>& remnants_;
};

TAcquisizioneResiduipelliForm::TAcquisizioneResiduipelliForm(QWidget* owner, SessionCell session)
    : Dialog(owner, windowCaption("Lavorazioni Residui pelli", *session)), session_(session),
      GridAnteprima(ui::named<ui::DatasetView>("GridAnteprima", new PreviewModel(remnants_)))
{
    TDataModuleTorviRobo::CaricaIconaForm(this);
    // `showNote` binds the number and the date and opens the query; until then it has only its
    // text.
    QueryAnteprima.sql = {Remnants::selectRows("R.CODICEARTICOLO, R.SERIALE, A.DESCRIZIONE1")};
    GridAnteprima->setDataset(&QueryAnteprima);
    GridAnteprima->setFocusPolicy(Qt::TabFocus); // a click leaves the scanner in its field
    GridAnteprima->horizontalHeader()->setDefaultSectionSize(160);
    // The description takes what is left, so that the residuals stay beside the hides.
    connect(GridAnteprima->model(), &QAbstractItemModel::modelReset, GridAnteprima, [this] {
        // Repeated at each reset, when the columns may have come or gone: a resize mode can be
        // given only to a section that exists.
        if (GridAnteprima->model()->columnCount() > residualColumn)
            GridAnteprima->horizontalHeader()->setSectionResizeMode(residualColumn - 1, QHeaderView::Stretch);
    });
    ui::setBold(LabelQtaSfrido, 1.2);

    ui::onClick(CheckPelleSingola, [this] { CheckPelleSingolaClick(); });
    // The label under the grid speaks of the current row, so it has to follow each move.
    ui::onAction(&QueryAnteprima, &db::Dataset::currentRowChanged, this, [this] { showResiduals(); });

    QPushButton* settings = EditCodiceLavorazione->sideButton("ButtonImpostazioni", "Impostazioni",
                                                              [this] { ButtonImpostazioniClick(); });
    setLayout(
        ui::column({ui::row({"Codice lavorazione:", ui::grow(EditCodiceLavorazione), CheckPelleSingola}),
                    PanelDDT, ui::grow(ui::column({ui::grow(GridAnteprima, 1000), ui::stretch})),
                    ui::row({LabelQtaSfrido, ui::stretch, settings,
                             answerButton("ButtonChiudi", "Chiudi", ui::Answer::Cancel)})}));
    resize(760, 480);
    showNote();
}

// Runs from the initialiser of `PanelDDT`, before the constructor's body, so it can use only
// members declared above that one, as the two labels and the button are.
QWidget* TAcquisizioneResiduipelliForm::notePanel()
{
    ui::setBold(LabelDDTNumero, 1.2);
    ui::setBold(LabelDDTData, 1.2);
    return ui::panel("PanelDDT", ui::row({ui::label("LabelDDTCorrente", "DDT Zolberick"), LabelDDTNumero,
                                          LabelDDTData, ui::stretch, ButtonSettaZeroNoPelle}));
}

// One Escape too many, after cancelling an input box, would throw away every residual that is not unloaded
// yet.
void TAcquisizioneResiduipelliForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() != Qt::Key_Escape)
        Dialog::keyPressEvent(event);
}

bool TAcquisizioneResiduipelliForm::mayClose(ui::Answer)
{
    return !remnants_ || !remnants_->hasResidualsToUnload() ||
           ui::confirm("Ci sono residui inseriti e non ancora scaricati: chiudendo andranno persi.\r\n"
                       "Chiudere comunque?");
}

void TAcquisizioneResiduipelliForm::processCode(const QString& code)
{
    // Both serial handlers use `remnants_` without testing it, so this test has to come first.
    if (!remnants_)
        Elabora(code);
    else if (CheckPelleSingola->isChecked())
        ElaboraSeriale2(code);
    else
        ElaboraSeriale(code);
}

void TAcquisizioneResiduipelliForm::Elabora(const QString& code)
{
    // A code that leads to no note leaves this empty, and the next scan is tried as a note again.
    remnants_ = Remnants::find(session_, code);
    if (!remnants_)
        return ui::showMessage("Bolla di lavorazione non trovata");
    showNote();
}

void TAcquisizioneResiduipelliForm::ElaboraSeriale(const QString& serial)
{
    // A hide can be on a committed unload note whose stock was not taken out. Scanning it again is
    // how that last step is made good; each outcome returns, so no residual is asked for it.
    if (remnants_->IsPelleScaricata(serial)) {
        switch (remnants_->unloadLeftOver(serial)) {
        case Remnants::LeftOver::None:
            return ui::showMessage("Seriale " + serial + " già scaricato");
        case Remnants::LeftOver::Unloaded:
            showResiduals();
            return ui::showMessage("Scarico pelli completato");
        case Remnants::LeftOver::Failed:
            return;
        }
    }
    const auto hide = remnants_->findHide(serial);
    if (!hide)
        return ui::showMessage("Seriale non trovato");
    const QString answer = askResidual("Input").value_or(QString());
    if (answer.isEmpty())
        return;
    const auto residual = leather::parseResidual(answer);
    if (!residual)
        return ui::showMessage("Quantità non valida");
    // `InserisciPelle` would throw for the same residual; tested here, it is only a message.
    if (const auto beyond = leather::residualBeyondHide(*hide, *residual))
        return ui::showMessage(*beyond);
    remnants_->InserisciPelle(*hide, *residual);
    // Before the check for completeness, so that the operator sees the residual just typed when
    // asked to confirm the unload.
    showHide(*hide);
    ControllaPelli();
}

void TAcquisizioneResiduipelliForm::ElaboraSeriale2(const QString& serial)
{
    if (remnants_->IsPelleScaricata(serial)) {
        switch (remnants_->unloadLeftOver(serial)) {
        case Remnants::LeftOver::None:
            return ui::warn(text::format("Seriale %s già scaricato", serial));
        case Remnants::LeftOver::Unloaded:
            return ui::inform("Scarico pelle completato");
        case Remnants::LeftOver::Failed:
            return;
        }
    }
    const auto hide = remnants_->findHide(serial);
    if (!hide)
        return ui::warn(text::format("Seriale %s non trovato", serial));
    const auto residual = insistOnResidual(*hide);
    // False can also mean that the note was committed and only its stock is still to be taken out;
    // the next scan of the serial then takes the branch above.
    if (!residual || !remnants_->unloadSingle(*hide, *residual))
        return;
    showHide(*hide);
    ui::inform("Scarico pelle completato");
}

void TAcquisizioneResiduipelliForm::ButtonSettaZeroNoPelleClick()
{
    // Nothing left means wholly consumed, so these rows will be unloaded for their full quantity.
    // They may have been the last ones waiting, hence the check at the end.
    remnants_->zeroNonLeather();
    showResiduals();
    ui::showMessage("Completato");
    ControllaPelli();
}

void TAcquisizioneResiduipelliForm::ControllaPelli()
{
    // After a no the residuals stay in memory, and the question comes back with the next one
    // entered.
    if (!remnants_->isReadyToUnload() || !ui::confirm("Procedo allo scarico pelli consumate?"))
        return;
    const bool unloaded = remnants_->ScaricoPelli();
    // Whatever the outcome, since `ScaricoPelli` reads anew which hides are unloaded even when it
    // then gives up.
    showResiduals();
    if (unloaded)
        ui::showMessage("Scarico pelli completato");
}

void TAcquisizioneResiduipelliForm::CheckPelleSingolaClick()
{
    // A note is worked in one mode only: after the switch the next code has to pick a note again.
    remnants_.reset();
    showNote();
}

void TAcquisizioneResiduipelliForm::ButtonImpostazioniClick()
{
    TImpostazioniPelliForm(this, session_).showModal();
    // The line of the unload notes may just have been changed, and it decides which hides count as
    // unloaded.
    if (remnants_)
        remnants_->UpdatePelliScaricate();
    showResiduals();
}

void TAcquisizioneResiduipelliForm::showNote()
{
    // Closed before the parameters change; with no note it stays closed, so that no rows of the
    // previous one remain.
    QueryAnteprima.close();
    PanelDDT->setVisible(remnants_.has_value());
    GridAnteprima->setVisible(remnants_.has_value());
    ButtonSettaZeroNoPelle->setVisible(!CheckPelleSingola->isChecked());
    if (remnants_) {
        LabelDDTNumero->setText(remnants_->noteNumber());
        LabelDDTData->setText(text::date(remnants_->noteDate()));
        QueryAnteprima.params = remnants_->noteParams();
        QueryAnteprima.open();
    }
    showResiduals();
    EditCodiceLavorazione->setFocus();
}

void TAcquisizioneResiduipelliForm::showHide(const db::Record& hide)
{
    // The explicit refresh covers a hide whose row is already the current one, where only its
    // residual has changed.
    QueryAnteprima.locate({{"SERIALE", hide.value("SERIALE")}});
    showResiduals();
}

void TAcquisizioneResiduipelliForm::showResiduals()
{
    const bool hasRow = remnants_ && QueryAnteprima.isOpen() && !QueryAnteprima.isEmpty();
    const auto residual = hasRow ? remnants_->residualOf(QueryAnteprima.text("SERIALE")) : std::nullopt;
    LabelQtaSfrido->setText(residual ? "Quantità sfrido: " + text::number(*residual) : QString());
    // The model announces no change when a residual or the set of unloaded hides changes, so the
    // repaint has to be asked for.
    GridAnteprima->viewport()->update();
}

} // namespace torvi
