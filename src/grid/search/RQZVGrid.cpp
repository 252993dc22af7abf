/*
 * Turns what the operator types into a grid::Search and hands it to the callbacks of subject_.
 * Typing goes through textChanged, which either searches at once or restarts pause_; both ways
 * lead to searchIfComplete, which holds back a half-typed value. Enter goes round that check and
 * closes the dialog after a search on one field. EditGenerica switches between one field and all
 * of them, and showMode then brings the controls in line.
 */
#include "grid/search/RQZVGrid.h"

#include "platform/text/Format.h"
#include "platform/ui/Actions.h"

#include <QGuiApplication>
#include <QKeyEvent>

namespace torvi {

using grid::Match;

TRQZVGridForm::TRQZVGridForm(QWidget* owner, Subject subject, const std::optional<grid::SearchPlace>& place)
    : Dialog(owner), subject_(std::move(subject))
{
    setFont(owner->font());
    buildControls();
    showMode();
    adjustSize();
    ui::centreOnScreen(this);
    if (place && QGuiApplication::screenAt(place->corner)) // it may have been left on a screen that is gone
        move(place->corner);
    showOptions(place ? place->options : grid::SearchOptions());
    // Comes after showOptions because it corrects remembered options that do not fit the field: a
    // stored StartsWith becomes AtLeast on a number.
    suitField();

    pause_.setSingleShot(true);
    pause_.setInterval(1000);
    ui::onAction(&pause_, &QTimer::timeout, this, [this] { searchIfComplete(); });
    // Otherwise a search typed less than 1000 ms before closing could still run after the dialog
    // has been answered.
    connect(this, &QDialog::finished, &pause_, &QTimer::stop);
    ui::onAction(EditStringa, &QLineEdit::textChanged, this, [this] { textChanged(); });
    ui::onClick(ButtonAggRete, [this] { textChanged(); });
    ui::onClick(EditGenerica, [this] { showMode(); });
    ui::onClick(ButtonEsegui, [this] { subject_.searchAllFields(EditStringa->text()); });
    EditStringa->installEventFilter(this);
}

void TRQZVGridForm::buildControls()
{
    // Off a query subject_.searchAllFields is empty. With this box disabled and unticked, neither
    // Enter nor ButtonEsegui gets to call it.
    EditGenerica->setEnabled(isOnQuery());
    ButtonAggRete->setToolTip("Ripete la ricerca");
    setLayout(ui::column({Label1, EditStringa, EditData1, Label2, EditData2, EditTipoRicerca,
                          ui::row({EditUpper, ui::stretch, ButtonAggRete}), EditOrdinamento,
                          ui::row({EditGenerica, ui::stretch, ButtonEsegui})}));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void TRQZVGridForm::showOptions(const grid::SearchOptions& options)
{
    EditTipoRicerca->setIndex(static_cast<int>(options.match));
    EditUpper->setChecked(options.upper);
    EditOrdinamento->setIndex(static_cast<int>(options.ordering));
}

void TRQZVGridForm::suitField()
{
    if (!isOnQuery())
        return;
    const db::Field& field = subject_.field;
    if (field.isNumber())
        findChild<QWidget*>("EditTipoRicerca_2")->hide();
    if (field.isDate() || (field.isNumber() && options().match == Match::StartsWith))
        EditTipoRicerca->setIndex(static_cast<int>(Match::AtLeast));
    if (field.isBlob())
        EditUpper->setChecked(false);
}

bool TRQZVGridForm::asksForDates() const
{
    return isOnQuery() && subject_.field.isDate() && !EditGenerica->isChecked();
}

void TRQZVGridForm::showMode()
{
    const bool allFields = EditGenerica->isChecked();
    const bool dates = asksForDates();
    // A timer started in one-field mode would otherwise fire in the other mode, since
    // searchIfComplete does not look at EditGenerica.
    pause_.stop();
    setWindowTitle(allFields ? "Ricerca su TUTTI i campi" : "Ricerca su " + subject_.title);
    Label1->setText(dates ? "Inserisci una data compresa tra:" : "Stringa di ricerca");
    for (QWidget* control : QWidgetList{EditData1, Label2, EditData2})
        control->setVisible(dates);
    for (QWidget* control : QWidgetList{EditStringa, EditTipoRicerca})
        control->setVisible(!dates);
    for (QWidget* control : QWidgetList{EditTipoRicerca, EditUpper, ButtonAggRete, EditOrdinamento})
        control->setEnabled(!allFields);
    ButtonEsegui->setEnabled(allFields);
    (dates ? EditData1 : EditStringa)->setFocus();
}

grid::SearchOptions TRQZVGridForm::options() const
{
    // The positions of the captions are the numbers of the enums: index 1, "LIKE %%", is
    // Match::Contains. Reordering the captions would also change what stored options mean.
    return {.match = static_cast<Match>(EditTipoRicerca->index()),
            .upper = EditUpper->isChecked(),
            .ordering = static_cast<grid::Ordering>(EditOrdinamento->index())};
}

grid::Search TRQZVGridForm::typedSearch() const
{
    return {.field = subject_.field,
            .options = options(),
            .text = asksForDates() ? EditData1->text().trimmed() : EditStringa->text(),
            .lastDate = EditData2->text().trimmed()};
}

void TRQZVGridForm::textChanged()
{
    if (EditGenerica->isChecked())
        return;
    if (subject_.waitsForPause)
        pause_.start();
    else
        searchIfComplete();
}

// An empty text counts as complete and is passed on, so clearing the box reaches the source too.
// Off a query the values are compared as texts, so nothing there can be half typed.
void TRQZVGridForm::searchIfComplete()
{
    if (const grid::Search search = typedSearch(); !isOnQuery() || search.isComplete())
        subject_.search(search);
}

// With EditGenerica ticked the dialog stays open. Otherwise the search runs without asking
// isComplete, so an unfinished value may throw; accept is then not reached and the operator can
// correct it.
void TRQZVGridForm::enterPressed()
{
    if (EditGenerica->isChecked())
        return subject_.searchAllFields(EditStringa->text());
    pause_.stop();
    subject_.search(typedSearch());
    accept();
}

void TRQZVGridForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        ui::guarded([this] { enterPressed(); });
    else if (event->key() == Qt::Key_Escape)
        finish(ui::Answer::No);
    else
        Dialog::keyPressEvent(event);
}

bool TRQZVGridForm::eventFilter(QObject* target, QEvent* event)
{
    const bool isApostrophe =
        event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->text() == u"'";
    if (target != EditStringa || !isApostrophe || EditGenerica->isChecked())
        return Dialog::eventFilter(target, event);
    // The insertion raises textChanged like any typing. Returning true keeps the line edit from
    // adding the typed apostrophe as well.
    EditStringa->insert(text::storedForm("'"));
    return true;
}

} // namespace torvi
