#include "session/editing/GridEditing.h"

#include "platform/files/Paths.h"
#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Database.h"

#include <QAbstractButton>

namespace torvi {
namespace {

bool succeeds(const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

GridEditing::GridEditing(SessionCell session, db::Dataset& rows, db::Transaction& transaction,
                         QAbstractButton& saveButton)
    : session_(session), rows_(rows), transaction_(transaction), saveButton_(saveButton)
{
    showPending(false);
}

void GridEditing::showPending(bool pending)
{
    pending_ = pending;
    saveButton_.setIcon(QPixmap(files::resolve(pending ? session_->GlyphRosso : session_->GlyphVerde)));
}

void GridEditing::discard()
{
    rows_.cancel();
    transaction_.restart();
    showPending(false);
}

QString GridEditing::keyColumn() const
{
    return db::quotedExactName(rows_.field(0).name);
}

void GridEditing::ChiudiTransazione()
{
    rows_.post();
    bookmark_ = rows_.isOpen() ? rows_.value(0) : db::null;
    transaction_.commit();
    showPending(false);
}

void GridEditing::AggiornaTabella()
{
    rows_.close();
    discard();
    if (auto* table = qobject_cast<db::TableDataset*>(&rows_)) {
        if (const auto indexes = db::catalogue::indexes(transaction_, table->tableName()); !indexes.empty())
            table->setIndexFieldNames(indexes.front().fields);
    }
    rows_.open();
    if (!bookmark_.isNull())
        rows_.locate({{rows_.field(0).name, bookmark_}});
}

void GridEditing::ChiudiTransEAggiorna()
{
    ChiudiTransazione();
    AggiornaTabella();
}

void GridEditing::appendSaved(qint64 key)
{
    rows_.appendRow({{rows_.field(0).name, key}});
    ChiudiTransEAggiorna();
}

void GridEditing::NuovoIntSuLast()
{
    ChiudiTransEAggiorna();
    rows_.last();
    appendSaved(rows_.bigInteger(0) + 1);
}

void GridEditing::NuovoIntSuMax(const QString& table)
{
    ChiudiTransEAggiorna();
    appendSaved(
        transaction_.scalar(text::format("select max(%s) from %s", keyColumn(), db::quotedName(table)))
            .bigInteger() +
        1);
}

void GridEditing::NuovoIntSuGeneratore(const QString& generator)
{
    ChiudiTransEAggiorna();
    rows_.appendRow({{rows_.field(0).name, moveGenerator(transaction_, generator, 1)}});
    showPending(true);
}

void GridEditing::NuovoIntSuGenSQL(const QString& table, const QString& generator)
{
    ChiudiTransEAggiorna();
    transaction_.execute(text::format("insert into %s (%s) values (gen_id(%s, 1))", db::quotedName(table),
                                      keyColumn(), db::quotedName(generator)));
    ChiudiTransEAggiorna();
    rows_.first();
}

bool GridEditing::CreaGeneratore(const QString& generator)
{
    return succeeds([&] {
        transaction_.execute("create generator " + db::quotedName(generator));
        ChiudiTransEAggiorna();
    });
}

bool GridEditing::SetGeneratore(const QString& generator, qint64 value)
{
    const bool isSet = succeeds([&] {
        transaction_.execute(text::format("set generator %s to %d", db::quotedName(generator), value));
    });
    ChiudiTransEAggiorna();
    return isSet;
}

bool GridEditing::CheckGeneratore(const QString& generator)
{
    return EsisteGeneratore(generator, transaction_);
}

bool GridEditing::EventoBeforeEditDataSet(const QString& table)
{
    const QString lock = text::format("update %s set %s = :id where %s = :id", db::quotedName(table),
                                      keyColumn(), keyColumn());
    if (!succeeds([&] { transaction_.execute(lock, {{"id", rows_.value(0)}}); })) {
        ui::warn(
            "Attenzione: altri utenti stanno lavorando su questo record. Provare ad aggiornare la griglia. Nel caso in cui questo messaggio riapparisse, provare ad editare il record in un secondo momento.");
        return false;
    }
    showPending(true);
    return true;
}

void GridEditing::AggiornamentoDaPulsante()
{
    if (pending_ &&
        !ui::confirm(
            "Attenzione: sono state fatte delle modifiche che non sono state ancora salvate. Prima di aggiornare la griglia si desidera salvare gli aggiornamenti?"))
        discard();
    ChiudiTransEAggiorna();
}

void GridEditing::Annulla()
{
    if (pending_ && ui::confirm("Conferma l'annullamento delle modifiche apportate?"))
        AggiornaTabella();
}

void GridEditing::Chiudi()
{
    if (!pending_)
        return;
    if (ui::confirm("Salvare le modifiche apportate?"))
        ChiudiTransazione();
    else
        discard();
}

bool GridEditing::Elimina()
{
    ChiudiTransEAggiorna(); // deleting one row must not drop the changes to the others
    if (rows_.isEmpty()) {
        ui::inform("La tabella è vuota");
        return false;
    }
    if (!ui::confirm("Conferma la cacellazione del record?"))
        return false;
    if (!rows_.locate({{rows_.field(0).name, bookmark_}})) {
        ui::warn("Questo record è già stato cancellato da un altro utente in un'altra sessione di lavoro");
        return false;
    }
    const bool deleted = succeeds([this] {
        rows_.remove();
        ChiudiTransazione();
    });
    AggiornaTabella();
    if (!deleted)
        ui::warn("Impossibile cancellare questo record, altri utenti stanno lavorando su questo record.");
    return deleted;
}

void GridEditing::Azzera(const QString& table)
{
    if (!ui::confirm("Confermare l'azzeramento della tabella?"))
        return;
    const bool emptied = succeeds([&] {
        AggiornaTabella();
        if (auto* whole = qobject_cast<db::TableDataset*>(&rows_))
            whole->emptyTable();
        else
            transaction_.execute("delete from " + db::quotedName(table));
        ChiudiTransEAggiorna();
    });
    if (!emptied)
        ui::showMessage("Impossibile azzerare la tabella!");
}

} // namespace torvi
