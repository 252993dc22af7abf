/*
 * Stores and restores a window's place, one row for each user, situation and project. Saving first
 * reads the row and writes only if the place differs; loading applies what it finds. Both go
 * through storedPlace and run in a transaction of their own.
 */
#include "session/windows/WindowPosition.h"

#include "platform/firebird/Transaction.h"

#include <QWidget>

namespace torvi {
namespace {

// Serves both statements: the lookup passes only the key, and the place values, zero by default,
// go unused there.
db::Params bound(const WindowKey& key, const QRect& place = {})
{
    return {
        {"project", key.project}, {"situation", key.situation}, {"user", key.user},        {"x", place.x()},
        {"y", place.y()},         {"width", place.width()},     {"height", place.height()}};
}

std::optional<QRect> storedPlace(db::Transaction& transaction, const WindowKey& key)
{
    const auto row = transaction.first(
        "select PosX, PosY, DimX, DimY from STOPOS1 "
        "where CodiceProgetto = :project and CodiceSituazione = :situation and CodiceUtente = :user",
        bound(key));
    if (!row)
        return std::nullopt;
    return QRect(row->integer("PosX"), row->integer("PosY"), row->integer("DimX"), row->integer("DimY"));
}

} // namespace

void SalvaPosizioneFinestra(const QWidget& window, const WindowKey& key, db::Connection& database)
try {
    db::Transaction transaction(database, db::mask::serverDefault);
    // pos() counts the window frame and size() does not, which matches move() and resize() on
    // loading. Taking geometry() instead would shift the window by its frame each time.
    const QRect place(window.pos(), window.size());
    // A missing row equals no place, so the first save always writes.
    if (storedPlace(transaction, key) == place)
        return;
    transaction.execute(
        "update or insert into STOPOS1 (CodiceProgetto, CodiceSituazione, CodiceUtente, PosX, PosY, DimX, DimY) "
        "values (:project, :situation, :user, :x, :y, :width, :height) "
        "matching (CodiceProgetto, CodiceSituazione, CodiceUtente)",
        bound(key, place));
    transaction.commit();
} catch (const db::DatabaseError& error) {
    // The same user has just stored this window's first place from another station, and that one serves.
    if (!error.isDuplicateKey())
        throw;
}

void CaricaPosizioneFinestra(QWidget& window, const WindowKey& key, db::Connection& database)
{
    db::Transaction transaction(database, db::mask::serverDefault);
    if (const auto place = storedPlace(transaction, key)) {
        window.move(place->topLeft());
        // A stored width or height of zero or less restores the position alone.
        if (!place->isEmpty())
            window.resize(place->size());
    }
}

} // namespace torvi
