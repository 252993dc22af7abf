/*
 * Ties a dataset to the grid: picks a source object for its kind, hooks into its opening, and
 * moves the look between store and screen. Before an opening the source is prepared with the
 * stored sort; after it the grid puts on the stored look. The hooks hold a pointer to the grid, so
 * `unhook` takes them off at each change of source and in the destructor.
 */
#include "grid/QZVGrid.h"

#include "grid/sources/MemorySource.h"
#include "grid/sources/QuerySource.h"
#include "grid/sources/TableSource.h"
#include "platform/ui/Actions.h"
#include "session/OpenSession.h"
#include "session/helpers/Texts.h"

#include <QHeaderView>

namespace torvi {
namespace {

constexpr ui::StoredColour secondSortTitle = 11842803;
constexpr ui::StoredColour laterSortTitle = 7841023;

std::unique_ptr<grid::Source> sourceFor(db::Dataset* dataset, grid::Properties& properties)
{
    if (auto* query = qobject_cast<db::QueryDataset*>(dataset))
        return std::make_unique<grid::QuerySource>(*query, properties);
    if (auto* table = qobject_cast<db::TableDataset*>(dataset))
        return std::make_unique<grid::TableSource>(*table, properties);
    if (auto* rows = qobject_cast<db::MemoryDataset*>(dataset))
        return std::make_unique<grid::MemorySource>(*rows, properties);
    // A null source makes `isShowing` false, which turns off looks, search and sort.
    return nullptr;
}

void defaultTo(QString& name, const QString& standard)
{
    if (name.isEmpty())
        name = standard;
}

} // namespace

TQZVGrid::TQZVGrid()
{
    buildMenu();
    ui::onAction(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this,
                 [this](int column) { titleDoubleClicked(column); });
}

TQZVGrid::~TQZVGrid()
{
    unhook();
}

void TQZVGrid::showQuery(db::QueryDataset& query, SessionCell session, int situation,
                         const QString& mainTable, std::function<QString()> statement)
{
    CodiceProgetto = productCode;
    setSituazione(situation);
    Utente = session->GetNumUser();
    TabellaPrincipale = mainTable;
    TabellaPiccola = true;
    DirectoryBin = session->CaricaParametro("Directory bin");
    DittaCorrente = session->Ditta;

    // Must come before the assignments below. If this query is already the grid's dataset, the
    // `unhook` in `setSorgenteDati` would otherwise put the earlier `beforeOpen` back over the new
    // one.
    unhook();
    // The query may outlive the grid: `unhook` puts this `beforeOpen` back and leaves
    // `beforeClose` in place, so both have to ask whether the grid still exists.
    const QPointer<TQZVGrid> alive = this;
    query.beforeOpen = [this, alive, &query, statement] {
        if (!alive || RicercaInCorso)
            return;
        query.sql = SQLIniziale = statement().split(u'\n');
        // The query is still closed here, so this adds the last search to the fresh text. The look
        // itself follows in `sourceOpened`.
        CaricaAspettoGriglia();
    };
    query.beforeClose = [this, alive] {
        if (alive && !RicercaInCorso && !AggiornamentoAspettoInCorso)
            SalvaAspettoGriglia();
    };
    setSorgenteDati(&query);
}

void TQZVGrid::setSorgenteDati(db::Dataset* source)
{
    unhook();
    if (source)
        setDataset(source);
    source_ = sourceFor(dataset(), *this);
    defaultTo(TabellaAspettoGriglia, grid::standardLookTable);
    defaultTo(TabellaPosizioneFinestre, grid::standardPositionTable);
    defaultTo(TabellaAspettoGriglie, "SETGRID");
    if (source_) {
        kind_ = source_->kind();
        hostAfterOpen_ = std::exchange(dataset()->afterOpen, [this] {
            if (hostAfterOpen_)
                hostAfterOpen_();
            sourceOpened();
        });
        // The earlier hook runs first, so that the statement set by `showQuery` is in place when
        // `prepare` works on it.
        hostBeforeOpen_ = std::exchange(dataset()->beforeOpen, [this] {
            if (hostBeforeOpen_)
                hostBeforeOpen_();
            source_->prepare(grid::Sort::of(store().read()));
        });
    }
    // The user's colours are offered to the window even for a dataset that the grid does not dress.
    if (!DatabaseImpostazioni && !(source_ && source_->connection()))
        return;
    preferences_ =
        grid::Preferences::read(settingsConnection(), TabellaAspettoGriglie, Utente, CodiceProgetto);
    // A dataset that was open already has not run the hook above, so its step is done now.
    if (isShowing())
        sourceOpened();
}

void TQZVGrid::unhook()
{
    // A dataset that has died took its hooks with it; only the source object is left to drop.
    if (source_ && dataset()) {
        dataset()->beforeOpen = hostBeforeOpen_;
        dataset()->afterOpen = hostAfterOpen_;
    }
    source_.reset();
}

void TQZVGrid::sourceOpened()
{
    CaricaAspettoGriglia();
    // From here on the grid works on a copy of the look, which the next window overwrites.
    if (preferences_.forgetsLooks && situation_ > 0) {
        // The sign is part of the store's key. With situation 2 the look is read under 2, then
        // written under -2, where all later saves go, so the look under 2 stays as it was. At the
        // next opening -2 is not above 0, and the copy is not made again.
        situation_ = -situation_;
        store().write(look());
    }
}

void TQZVGrid::CaricaAspettoGriglia()
{
    if (!isShowing()) {
        if (grid::QuerySource* query = querySource())
            query->appendLastCondition();
        return;
    }
    grid::Look stored = store().read();
    // The statement may have changed since the look was stored; columns it no longer returns must
    // not reach the sort or the display.
    std::erase_if(stored,
                  [this](const grid::ColumnLook& column) { return !dataset()->hasField(column.field); });
    source_->arrange(grid::Sort::of(stored));
    wear(stored);
}

void TQZVGrid::SalvaAspettoGriglia()
{
    if (isShowing())
        store().writeIfChanged(look());
}

void TQZVGrid::wear(const grid::Look& look)
{
    QMap<QString, ui::StoredColour> colours;
    if (kind_ != grid::SourceKind::Memory) {
        for (const QString& field : indexedFields())
            colours[field] = preferences_.indexedTitle;
    }
    // Entered after the indexed fields, so a sorted title shows its rank in the sort even when it
    // is indexed too.
    for (int rank = 0; const QString& field : grid::Sort::of(look).fields()) {
        colours[field] = rank == 0 ? preferences_.sortTitle : rank == 1 ? secondSortTitle : laterSortTitle;
        ++rank;
    }
    showLook(look);
    colourTitles(colours);
}

grid::QuerySource* TQZVGrid::querySource() const
{
    return dataset() ? dynamic_cast<grid::QuerySource*>(source_.get()) : nullptr;
}

db::Connection& TQZVGrid::settingsConnection() const
{
    // With `DatabaseImpostazioni` null, the caller must make sure that there is a source.
    db::Connection* connection = DatabaseImpostazioni ? DatabaseImpostazioni : source_->connection();
    if (!connection)
        throw Error("Il database delle impostazioni della griglia non è connesso");
    return *connection;
}

QStringList TQZVGrid::indexedFields() const
{
    const QStringList names = TogliSpazi(CampiIndicizzati).toUpper().split(u';');
    // Cuts the list at its first empty name: "A;B;" gives A and B, "A;;B" only A, and an empty
    // property nothing. With no empty name the index is -1, which `mid` takes as all the rest.
    return names.mid(0, names.indexOf(QString()));
}

} // namespace torvi
