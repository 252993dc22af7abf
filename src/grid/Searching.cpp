/*
 * Searches on the selected column, cancels a search, and sorts by double-clicked titles. The first
 * two run inside `asSearch`, whose flag keeps the handlers of `showQuery` from replacing the
 * statement or storing the look while the source reopens. A sort goes through the store instead:
 * it is written there first and then read back.
 */
#include "grid/QZVGrid.h"

#include "grid/search/RQZVGrid.h"
#include "grid/sources/QuerySource.h"
#include "platform/ui/Actions.h"

#include <QGuiApplication>
#include <QScopedValueRollback>

namespace torvi {

void TQZVGrid::asSearch(const std::function<void()>& work)
{
    if (OnInizioRicerca)
        OnInizioRicerca();
    // The first `OnInizioRicerca` runs before the flag is set, while `OnFineRicerca` still sees it
    // set.
    const QScopedValueRollback<bool> searching(RicercaInCorso, true);
    ui::guarded(work);
    if (OnFineRicerca)
        OnFineRicerca();
}

void TQZVGrid::searchColumn()
{
    if (!isShowing())
        return;
    asSearch([this] {
        if (kind_ != grid::SourceKind::Query || !refusesAsNotIndexed(selectedField()))
            askAndSearch();
    });
}

void TQZVGrid::askAndSearch()
{
    // Stored now, because closings during the search do not store it.
    SalvaAspettoGriglia();
    const grid::Look shown = look();
    const auto column = std::ranges::find(shown, selectedField(), &grid::ColumnLook::field);
    if (column == shown.end())
        return;

    TRQZVGridForm::Subject subject{.field = dataset()->field(column->field),
                                   .title = column->title,
                                   .waitsForPause = preferences_.waitsForPause};
    subject.search = [&](const grid::Search& search) {
        source_->search(search, grid::Sort::of(shown));
        wear(shown);
    };
    if (grid::QuerySource* query = querySource()) {
        subject.searchAllFields = [this, query](const QString& text) {
            // Called again at each search on all fields, though `OnFineRicerca` comes only once,
            // at the end.
            if (OnInizioRicerca)
                OnInizioRicerca();
            query->searchAllFields(text);
        };
    }

    const auto place = grid::SearchPlace::read(settingsConnection(), TabellaPosizioneFinestre, key());
    TRQZVGridForm dialog(this, subject, place);
    if (dialog.showModal() == ui::Answer::No)
        source_->escapeSearch();
    if (dialog.place() != place)
        dialog.place().write(settingsConnection(), TabellaPosizioneFinestre, key());
}

void TQZVGrid::cancelSearch()
{
    // The menu item is not disabled, so the check is made here. A query without `SQLIniziale` has
    // no starting text to go back to.
    if (!source_ || !dataset() || (kind_ == grid::SourceKind::Query && SQLIniziale.isEmpty()))
        return;
    asSearch([this] {
        SalvaAspettoGriglia();
        source_->cancelSearch();
        if (kind_ == grid::SourceKind::Table)
            CaricaAspettoGriglia();
    });
}

void TQZVGrid::titleDoubleClicked(int column)
{
    if (!AbilitaOrdinamentoTitoli) {
        emit doubleClicked(currentIndex());
        return;
    }
    if (column < 0 || !isShowing())
        return;
    const QString field = dataset()->field(column).name.toUpper();
    if (kind_ != grid::SourceKind::Memory && refusesAsNotIndexed(field))
        return;

    grid::Look sorted = look();
    grid::Sort sort = grid::Sort::of(sorted);
    sort.click(field, QGuiApplication::keyboardModifiers().testFlag(Qt::ControlModifier));
    sort.writeInto(sorted);
    // `CaricaAspettoGriglia` reads the sort from the store, so it has to be written before that
    // call.
    store().writeIfChanged(sorted);
    selectField(field);
    CaricaAspettoGriglia();
    source_->resort();
}

bool TQZVGrid::refusesAsNotIndexed(const QString& field) const
{
    // The indexed names are in capitals and the comparison is exact, so `field` must be in
    // capitals too.
    if (TabellaPiccola || preferences_.searchesAnyColumn || indexedFields().contains(field))
        return false;
    ui::showMessage(
        "Attenzione: Non è possibile eseguire la ricerca su un campo non indicizzato di una tabella di grandi dimensioni");
    return true;
}

} // namespace torvi
