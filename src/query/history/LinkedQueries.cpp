/*
 * Makes sure that the tables of linked queries exist before a definition that joins them runs. For
 * each such join it reads the stored definition, follows its chain from one answer table to the
 * next, and stores the last answer under the query's own code. An Error on the way ends in a
 * message and a false result, not in an exception for the caller.
 */
#include "query/history/LinkedQueries.h"

#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "query/definition/Joins.h"
#include "query/engine/AnswerTable.h"
#include "query/history/History.h"

namespace torvi::query {
namespace {

QString mainTableOf(db::Transaction& transaction, int code)
{
    const auto query =
        transaction.first("select Tabella from STOQUER where CODICE = :code", {{"code", code}});
    if (!query)
        throw Error(text::format("Query %d non trovata", code));
    return query->text(0);
}

/// Runs each query of the chain on the answer of the one before, and returns the statement of the last.
QStringList OttieniUltimaRisposta(db::Transaction& transaction, int code, int user)
{
    QString baseTable = mainTableOf(transaction, code);
    HistoryKey key{linkedQueryCode, static_cast<double>(code)};
    // The limit also ends a chain whose markers lead back to an earlier query.
    for (int step = 0; step < longestChain; ++step) {
        const Definition definition = History(transaction).RecuperaInterrogazionedaStorico(key);
        const QStringList statement = TIBFQuerForm(transaction, baseTable).statementOf(definition);
        const auto next = chainedNumber(definition, successiveQuery);
        if (!next)
            return statement;
        // User 7 at step 0 gets RSUCC0700, and the next query reads from that table instead of the
        // main one.
        baseTable = "RSUCC" + text::zeroFilled(user, 2) + text::zeroFilled(step, 2);
        storeAnswer(transaction, baseTable, statement);
        key = successiveKey(*next);
    }
    throw Error("Troppe query successive");
}

bool materialise(const TIBFQuerForm& engine, const QString& table)
{
    db::Transaction& transaction = engine.transaction();
    try {
        // The joined table's name is the query's code, so the answer of query 12 goes into a table
        // named 12.
        const auto code = text::parseInteger(table);
        if (!code)
            throw Error(text::format("\"%s\" non è il codice di una query", table));
        if (!db::catalogue::hasTable(transaction, table))
            storeAnswer(transaction, table, OttieniUltimaRisposta(transaction, *code, engine.Utente));
        return true;
    } catch (const Error& error) {
        ui::showMessage("Errore in esecuzione della query collegata\r\r" + messageOf(error));
        return false;
    }
}

} // namespace

bool TestQueryCollegate(const TIBFQuerForm& engine, const Definition& definition)
{
    // Stops at the first failure, so later linked queries are not run. A definition without linked
    // queries is ready at once.
    const bool ready = std::ranges::all_of(joinsOf(definition), [&](const Join& join) {
        return !join.isLinkedQuery || materialise(engine, join.table);
    });
    if (!ready)
        ui::showMessage("Errore di esecuzione query collegate");
    return ready;
}

} // namespace torvi::query
