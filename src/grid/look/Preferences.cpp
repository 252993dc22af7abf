#include "grid/look/Preferences.h"

#include "platform/firebird/Sql.h"
#include "platform/firebird/Transaction.h"

namespace torvi::grid {
namespace {

constexpr ui::StoredColour desktop = ui::systemColour(1);
constexpr ui::StoredColour yellow = 0x00ffff;
constexpr ui::StoredColour red = 0x0000ff;

bool readForgetsLooks(db::Transaction& transaction, int user)
{
    try {
        return transaction
                   .scalar("select TESTO from TABX where NOME = 'DisabilitaMemPosGriglie' and UTENTE = :user",
                           {{"user", user}})
                   .integer() == 1;
    } catch (const Error&) {
        return false; // a grid also works on a database that has no settings
    }
}

} // namespace

Preferences Preferences::read(db::Connection& database, const QString& table, int user, int project)
{
    db::Transaction transaction(database, db::mask::serverDefault);
    const auto row = transaction.first("select * from " + db::quotedName(table) +
                                           " where CodiceUtente = :user and CodiceProgetto = :project",
                                       {{"user", user}, {"project", project}});
    const auto colour = [&](const char* column, ui::StoredColour fallback) {
        return row && row->integer(column) != 0 ? row->integer(column) : fallback;
    };
    return {.selectedRecord = colour("ColoreRecordSelez", desktop),
            .indexedTitle = colour("ColoreCampiIndic", yellow),
            .sortTitle = colour("ColoreCampoOrd", red),
            .waitsForPause = !row || row->integer("AbilitaTimerRic") == 1,
            .searchesAnyColumn = row && row->integer("AbilitaRicF5Sempre") == 1,
            .forgetsLooks = readForgetsLooks(transaction, user)};
}

} // namespace torvi::grid
