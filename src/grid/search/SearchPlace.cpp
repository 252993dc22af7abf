/*
 * Keeps the corner and the options of a search dialog in one table row per window key. The two
 * methods must agree on the columns: Info1 holds the ordering, Info3 the match and Info4 the upper
 * flag. The enums go in and out as their numbers, so an Info1 of 2 is Descending.
 */
#include "grid/search/SearchPlace.h"

#include "grid/look/LookStore.h"
#include "platform/firebird/Sql.h"

namespace torvi::grid {

std::optional<SearchPlace> SearchPlace::read(db::Connection& database, const QString& table,
                                             const WindowKey& key)
{
    const auto row =
        db::Transaction(database, db::mask::serverDefault)
            .first("select PosX, PosY, Info1, Info3, Info4 from " + db::quotedName(table) + whereKey,
                   keyValues(key));
    // Nothing saved yet for this key. The dialog then stays centred and starts from the default
    // SearchOptions.
    if (!row)
        return std::nullopt;
    return SearchPlace{.corner = {row->integer("PosX"), row->integer("PosY")},
                       .options = {.match = static_cast<Match>(row->integer("Info3")),
                                   .upper = row->integer("Info4") == 1,
                                   .ordering = static_cast<Ordering>(row->integer("Info1"))}};
}

void SearchPlace::write(db::Connection& database, const QString& table, const WindowKey& key) const
{
    db::Transaction transaction(database, db::mask::serverDefault);
    // Matching on the three key columns makes a second save overwrite the row instead of adding
    // another. Columns not listed here keep their values on an update.
    transaction.execute("update or insert into " + db::quotedName(table) + R"(
        (CodiceProgetto, CodiceSituazione, CodiceUtente, PosX, PosY, Info1, Info3, Info4)
        values (:project, :situation, :user, :x, :y, :ordering, :match, :upper)
        matching (CodiceProgetto, CodiceSituazione, CodiceUtente))",
                        keyValues(key, {{"x", corner.x()},
                                        {"y", corner.y()},
                                        {"ordering", options.ordering},
                                        {"match", options.match},
                                        {"upper", options.upper}}));
    transaction.commit();
}

} // namespace torvi::grid
