/*
 * Reads and stores the user's current warehouse as a session parameter, and looks up warehouses
 * and their openings in the database. The stored number is not checked against MAGAZZINI here;
 * warehouseProblem does that when asked.
 */
#include "warehouse/stock/Warehouses.h"

#include "platform/firebird/Catalogue.h"

namespace torvi::warehouse {
namespace {

constexpr char userParameter[] = "MagazzinoCorrente";

// Serves both as the test of existence and as the source of the name.
std::optional<db::Row> findWarehouse(db::Transaction& transaction, int warehouse)
{
    return transaction.first("select DESCRIZIONE from MAGAZZINI where CODICE = :warehouse",
                             {{"warehouse", warehouse}});
}

} // namespace

int userWarehouse(TTabXForm& session)
{
    return db::Value(session.CaricaParametro(userParameter)).integer();
}

void setUserWarehouse(TTabXForm& session, std::optional<int> warehouse)
{
    session.ScriviParametroVantile(session.Ditta, userParameter, db::Value(warehouse).text());
}

QString warehouseName(db::Transaction& transaction, int warehouse)
{
    const auto found = findWarehouse(transaction, warehouse);
    return found ? found->text("DESCRIZIONE") : QString();
}

std::optional<QString> warehouseProblem(db::Transaction& transaction, std::optional<int> warehouse)
{
    const QString remedy = "\r\nAndare in Magazzino - Magazzino corrente";
    // No choice and a choice that is not in MAGAZZINI get different messages with the same remedy.
    if (!warehouse)
        return "Attenzione: non è stato impostato un magazzino." + remedy;
    if (!findWarehouse(transaction, *warehouse))
        return "Attenzione: non è stato impostato un magazzino valido." + remedy;
    return std::nullopt;
}

int latestOpening(db::Transaction& transaction, int warehouse)
{
    // Must come first, since a query on a missing table would fail.
    if (!db::catalogue::hasTable(transaction, "APERTUREMAG"))
        return 0;
    // The first row is the one taken, so the descending order makes it the latest.
    return transaction
        .scalar("select IDAPERTURA from APERTUREMAG where MAGAZZINO = :warehouse order by DATAAPERTURA desc",
                {{"warehouse", warehouse}})
        .integer();
}

} // namespace torvi::warehouse
