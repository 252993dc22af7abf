/*
 * Carries out the editing of a table or query in a grid. The operations are put together from
 * ChiudiTransazione, which posts, remembers the key and commits, and AggiornaTabella, which
 * restarts the transaction, reopens the rows and returns to that key. The pending flag and the
 * button's picture change together, and the questions asked before changes are lost look at that
 * flag alone. An edit must therefore pass through EventoBeforeEditDataSet first, which locks the
 * row and sets it.
 */
#include "session/TabX.h"

#include "platform/files/Paths.h"
#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/editing/EditedGrid.h"
#include "session/helpers/Database.h"

#include <QAbstractButton>

namespace torvi {
namespace {

// Undoes nothing: what the work had executed before it failed stays in the transaction until a
// caller ends it.
bool succeeds(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Error&) {
        return false;
    }
}

void showPending(const TTabXForm& session, EditedGrid& grid, bool pending)
{
    grid.hasPendingChanges = pending;
    grid.saveButton.setIcon(QPixmap(files::resolve(pending ? session.GlyphRosso : session.GlyphVerde)));
}

void discard(const TTabXForm& session, EditedGrid& grid)
{
    grid.rows.cancel();
    grid.transaction.restart();
    showPending(session, grid, false);
}

void appendSaved(TTabXForm& session, EditedGrid& grid, qint64 key)
{
    // The save remembers the current row, which is now the new one, so the refresh comes back to
    // it.
    grid.rows.appendRow({{grid.rows.field(0).name, key}});
    session.ChiudiTransEAggiorna(grid);
}

QString keyColumn(const EditedGrid& grid)
{
    return db::quotedExactName(grid.rows.field(0).name);
}

} // namespace

void TTabXForm::ChiudiTransazione(EditedGrid& grid)
{
    // The post must come first, or the commit would miss the row still being edited. If the post
    // or the commit throws, the flag and the button stay as they were and the changes still count
    // as pending.
    grid.rows.post();
    grid.bookmark = grid.rows.isOpen() ? grid.rows.value(0) : db::null;
    grid.transaction.commit();
    showPending(*this, grid, false);
}

void TTabXForm::AggiornaTabella(EditedGrid& grid)
{
    grid.rows.close();
    discard(*this, grid);
    if (auto* table = qobject_cast<db::TableDataset*>(&grid.rows)) {
        if (const auto indexes = db::catalogue::indexes(grid.transaction, table->tableName());
            !indexes.empty())
            table->setIndexFieldNames(indexes.front().fields);
    }
    grid.rows.open();
    // A remembered row that is gone is no error here; Elimina, which needs the row, looks for it
    // again itself.
    if (!grid.bookmark.isNull())
        grid.rows.locate({{grid.rows.field(0).name, grid.bookmark}});
}

void TTabXForm::ChiudiTransEAggiorna(EditedGrid& grid)
{
    ChiudiTransazione(grid);
    AggiornaTabella(grid);
}

void TTabXForm::NuovoIntSuLast(EditedGrid& grid)
{
    ChiudiTransEAggiorna(grid);
    grid.rows.last();
    // The last row is the last in the grid's order: if its key is 41, the new one is 42.
    appendSaved(*this, grid, grid.rows.bigInteger(0) + 1);
}

void TTabXForm::NuovoIntSuMax(EditedGrid& grid, const QString& table)
{
    ChiudiTransEAggiorna(grid);
    const db::Value highest = grid.transaction.scalar(
        text::format("select max(%s) from %s", keyColumn(grid), db::quotedName(table)));
    appendSaved(*this, grid, highest.bigInteger() + 1);
}

void TTabXForm::NuovoIntSuGeneratore(EditedGrid& grid, const QString& generator)
{
    ChiudiTransEAggiorna(grid);
    // The bookmark still names the row of the last save. A generator does not go back with a
    // rollback, so dropping the new row leaves a gap in the numbers.
    grid.rows.appendRow({{grid.rows.field(0).name, moveGenerator(grid.transaction, generator, 1)}});
    showPending(*this, grid, true);
}

void TTabXForm::NuovoIntSuGenSQL(EditedGrid& grid, const QString& table, const QString& generator)
{
    ChiudiTransEAggiorna(grid);
    grid.transaction.execute(text::format("insert into %s (%s) values (gen_id(%s, 1))", db::quotedName(table),
                                          keyColumn(grid), db::quotedName(generator)));
    // The dataset knows nothing of a row inserted by SQL until this commits it and reads the rows
    // again.
    ChiudiTransEAggiorna(grid);
    grid.rows.first();
}

bool TTabXForm::CreaGeneratore(EditedGrid& grid, const QString& generator)
{
    return succeeds([&] {
        grid.transaction.execute("create generator " + db::quotedName(generator));
        // The generator is made for good by the commit in here, so a commit that fails also gives
        // false.
        ChiudiTransEAggiorna(grid);
    });
}

bool TTabXForm::SetGeneratore(EditedGrid& grid, const QString& generator, qint64 value)
{
    const bool isSet = succeeds([&] {
        grid.transaction.execute(text::format("set generator %s to %d", db::quotedName(generator), value));
    });
    // Outside the guarded work, so the grid is saved and read again even when the generator was
    // not set.
    ChiudiTransEAggiorna(grid);
    return isSet;
}

bool TTabXForm::CheckGeneratore(EditedGrid& grid, const QString& generator)
{
    return EsisteGeneratore(generator, grid.transaction);
}

bool TTabXForm::EventoBeforeEditDataSet(EditedGrid& grid, const QString& table)
{
    // Setting the key to itself changes no value, but the row then belongs to this transaction
    // until it ends, and another station's update of it conflicts.
    const QString lock = text::format("update %s set %s = :id where %s = :id", db::quotedName(table),
                                      keyColumn(grid), keyColumn(grid));
    if (!succeeds([&] { grid.transaction.execute(lock, {{"id", grid.rows.value(0)}}); })) {
        ui::warn(
            "Attenzione: altri utenti stanno lavorando su questo record. Provare ad aggiornare la griglia. Nel caso in cui questo messaggio riapparisse, provare ad editare il record in un secondo momento.");
        return false;
    }
    showPending(*this, grid, true);
    return true;
}

void TTabXForm::AggiornamentoDaPulsante(EditedGrid& grid)
{
    if (grid.hasPendingChanges &&
        !ui::confirm(
            "Attenzione: sono state fatte delle modifiche che non sono state ancora salvate. Prima di aggiornare la griglia si desidera salvare gli aggiornamenti?"))
        discard(*this, grid);
    // After a discard there is nothing left to save, and this only reads the rows again.
    ChiudiTransEAggiorna(grid);
}

void TTabXForm::Annulla(EditedGrid& grid)
{
    if (grid.hasPendingChanges && ui::confirm("Conferma l'annullamento delle modifiche apportate?"))
        AggiornaTabella(grid);
}

void TTabXForm::Chiudi(EditedGrid& grid)
{
    if (!grid.hasPendingChanges)
        return;
    // Either answer ends the transaction, which also frees the rows that were locked for editing.
    if (ui::confirm("Salvare le modifiche apportate?"))
        ChiudiTransazione(grid);
    else
        discard(*this, grid);
}

bool TTabXForm::Elimina(EditedGrid& grid)
{
    ChiudiTransEAggiorna(grid); // deleting one row must not drop the changes to the others
    if (grid.rows.isEmpty()) {
        ui::inform("La tabella è vuota");
        return false;
    }
    if (!ui::confirm("Conferma la cacellazione del record?"))
        return false;
    // The refresh leaves the cursor on some other row when the remembered one is gone. Without
    // this check, that other row would be deleted.
    if (!grid.rows.locate({{grid.rows.field(0).name, grid.bookmark}})) {
        ui::warn("Questo record è già stato cancellato da un altro utente in un'altra sessione di lavoro");
        return false;
    }
    const bool deleted = succeeds([&] {
        grid.rows.remove();
        ChiudiTransazione(grid);
    });
    // After a failed delete this restarts the transaction, so nothing of the attempt stays
    // pending.
    AggiornaTabella(grid);
    if (!deleted)
        ui::warn("Impossibile cancellare questo record, altri utenti stanno lavorando su questo record.");
    return deleted;
}

void TTabXForm::Azzera(EditedGrid& grid, const QString& table)
{
    if (!ui::confirm("Confermare l'azzeramento della tabella?"))
        return;
    const bool emptied = succeeds([&] {
        // Pending changes are dropped rather than saved, since their rows are about to go.
        AggiornaTabella(grid);
        if (auto* whole = qobject_cast<db::TableDataset*>(&grid.rows))
            whole->emptyTable();
        else
            grid.transaction.execute("delete from " + db::quotedName(table));
        ChiudiTransEAggiorna(grid);
    });
    if (!emptied)
        ui::showMessage("Impossibile azzerare la tabella!");
}

} // namespace torvi
