/*
 * Shows the search window and keeps its list in step with the fields above it. Each change of text
 * restarts a short timer, and when it runs out the query is run again with all the typed texts and
 * the order shown in the list's header. Enter and the arrow keys do not wait for the timer: they
 * bring the list up to date first. A field can open a second search window of the same class,
 * whose result becomes its text.
 */
#include "SearchDialog.h"

#include "platform/files/Paths.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "session/location/DatabaseLocation.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>

namespace torvi::mirtul {
namespace {

constexpr int typingPauseMs = 250;

// Takes the headings from the search columns, in the same order as the selected expressions,
// instead of from the names in the query.
class TitledModel : public db::DatasetModel {
public:
    explicit TitledModel(const std::vector<SearchRows::Column>& columns)
    {
        for (const SearchRows::Column& column : columns)
            titles_ << column.title;
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        return role == Qt::DisplayRole && orientation == Qt::Horizontal ? titles_.value(section) : QVariant();
    }

private:
    QStringList titles_;
};

} // namespace

// The members are initialised in the order of their declaration, and that order matters:
// searchedDatabase() uses session_, search_ and otherDatabase_ to supply the connection for rows_,
// and the list's model needs the columns of rows_. The search is held by reference and must
// outlive the window.
SearchDialog::SearchDialog(SessionCell session, const TQZVRicerca& search, QWidget* owner)
    : Dialog(owner, "Ricerca su " + search.NomeTabella), session_(session), search_(search),
      rows_(searchedDatabase(), search),
      list_(ui::named<ui::DatasetView>("Elenco", new TitledModel(rows_.columns())))
{
    setLayout(ui::column({
        searchFields(),
        ui::grow(list_),
        ui::row({ui::stretch, answerButton("ButtonOk", "Seleziona", ui::Answer::Ok),
                 answerButton("ButtonCancel", "Annulla", ui::Answer::Cancel)}),
    }));
    resize(680, 520);
    CaricaPosizioneFinestra(*this, positionKey(), session->IBDatabase1);

    QHeaderView* titles = list_->horizontalHeader();
    titles->setStretchLastSection(true);
    titles->setSortIndicatorShown(true);
    // Must come before the first refresh, which reads its order from this indicator. A field that
    // is not listed gives -1, which becomes the first column.
    titles->setSortIndicator(
        search.FocusIniziale.isEmpty() ? 0 : std::max(0, rows_.columnOf(search.FocusIniziale)),
        Qt::AscendingOrder);
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setDataset(&rows_.dataset());
    refresh();
    // Done once, on opening; later refreshes do not return to the requested row.
    rows_.moveToStartingRow();

    typingPause_.setSingleShot(true);
    ui::onAction(&typingPause_, &QTimer::timeout, this, [this] { refresh(); });
    ui::onAction(titles, &QHeaderView::sectionClicked, this, [this] { refresh(); });
    ui::onAction(list_, &QAbstractItemView::doubleClicked, this, [this] { accept(); });
}

QString SearchDialog::pick()
{
    const QString chosen = showModal() == ui::Answer::Ok ? rows_.result() : QString();
    // Guarded separately, so that a failure to store the window position does not lose the row
    // already chosen.
    ui::guarded([this] { SalvaPosizioneFinestra(*this, positionKey(), session_->IBDatabase1); });
    return chosen;
}

// Chooses among three sources: the parameter name "Archivio" means the session's own database, an
// empty name means the path in the request, and another name is looked up as a parameter that
// holds the path. In the last two cases otherDatabase_ is opened and must live as long as the
// rows.
db::Connection& SearchDialog::searchedDatabase()
{
    const QString& parameter = search_.ParametroArchivio;
    if (parameter == u"Archivio")
        return session_->IBDatabase1;
    const QString path =
        parameter.isEmpty() ? search_.PercorsoArchivio : session_->CaricaParametro(parameter);
    if (path.isEmpty() || !ApriDatabase(otherDatabase_, files::folderOf(path), files::nameOf(path)))
        throw Error("Errore apertura archivio");
    return otherDatabase_;
}

QFormLayout* SearchDialog::searchFields()
{
    QFormLayout* fields = ui::form({});
    for (const TQZVCampoRic& field : search_.CampiRic.fields) {
        auto* edit = ui::named<QLineEdit>("Edit" + field.Nome, this);
        // The edits keep the order of the searchable fields; typed() and SearchRows match text to
        // field by index alone.
        edits_ << edit;
        fields->addRow(ui::caption(field.Etichetta.isEmpty() ? field.Nome : field.Etichetta),
                       field.RicercaSecLiv ? ui::row({edit, secondLevelButton(field, edit)})
                                           : ui::row({edit}));
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this] { typingPause_.start(typingPauseMs); });
        // The first field takes the focus, and a later one named by the request takes it over.
        if (edits_.size() == 1 || field.Nome.compare(search_.FocusIniziale, Qt::CaseInsensitive) == 0)
            edit->setFocus();
    }
    return fields;
}

QPushButton* SearchDialog::secondLevelButton(const TQZVCampoRic& field, QLineEdit* edit)
{
    QPushButton* button = ui::button("Button" + field.Nome, "Cerca...");
    // Captures the field by reference, which stays valid because it belongs to the search and not
    // to this call. An empty answer leaves the text as it was; setText starts the timer just as
    // typing does.
    ui::onClick(button, [this, &field, edit] {
        if (const QString value = SearchDialog(session_, *field.RicercaSecLiv, this).pick(); !value.isEmpty())
            edit->setText(value);
        edit->setFocus();
    });
    return button;
}

QStringList SearchDialog::typed() const
{
    QStringList texts;
    for (const QLineEdit* edit : edits_)
        texts << edit->text();
    return texts;
}

// Stops the timer first, so that a refresh made early is not repeated when the pause ends. The
// sort indicator is read before the rows are reopened and set again afterwards, so the header
// shows the order in use. Rows are fetched before the columns are resized, to give the widths
// something to measure.
void SearchDialog::refresh()
{
    typingPause_.stop();
    const QHeaderView* titles = list_->horizontalHeader();
    const auto orderColumn = titles->sortIndicatorSection();
    const auto order = titles->sortIndicatorOrder();
    rows_.show(typed(), std::max(0, orderColumn), order);
    list_->horizontalHeader()->setSortIndicator(orderColumn, order);
    list_->model()->fetchMore({});
    list_->resizeColumnsToContents();
}

WindowKey SearchDialog::positionKey() const
{
    return {.user = session_->NumUser,
            .situation = search_.SituazioneForm,
            .project = search_.CodiceProgettoForm != 0 ? search_.CodiceProgettoForm : search_.CodiceProgetto};
}

// Cancelling is accepted at once, whereas Ok is refused while the list is empty. If no text is
// pending, the current row is left alone, since the operator may have moved to it.
bool SearchDialog::mayClose(ui::Answer answer)
{
    if (answer != ui::Answer::Ok)
        return true;
    // A scanner sends its Enter before the pause has passed, so nobody has seen which row comes first.
    if (typingPause_.isActive()) {
        refresh();
        rows_.moveToExactRow(typed());
    }
    return !rows_.dataset().isEmpty();
}

bool SearchDialog::eventFilter(QObject* edit, QEvent* event)
{
    constexpr int listKeys[] = {Qt::Key_Up, Qt::Key_Down, Qt::Key_PageUp, Qt::Key_PageDown};
    if (event->type() != QEvent::KeyPress ||
        std::ranges::count(listKeys, static_cast<QKeyEvent*>(event)->key()) == 0)
        return Dialog::eventFilter(edit, event);
    // Applies pending text first, so that the key moves within the rows that match it. The guard
    // keeps an exception from passing through Qt's event delivery.
    if (typingPause_.isActive())
        ui::guarded([this] { refresh(); });
    QApplication::sendEvent(list_, event);
    // Tells Qt that the key is handled, so the edit does not act on it too; the focus stays in the
    // edit and typing can go on.
    return true;
}

} // namespace torvi::mirtul
