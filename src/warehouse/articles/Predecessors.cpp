/*
 * Walks from an article back through its predecessors and collects the work cycles and components
 * of each one. The walk appends the newest article first, and the chain is turned round at the
 * end. All queries share one statement cache, since they are repeated for each article.
 */
#include "warehouse/articles/Predecessors.h"

#include "platform/firebird/StatementCache.h"

#include <QSet>

namespace torvi::warehouse {
namespace {

std::vector<TDistLavCatenaLunt> workCycles(db::StatementCache& statements, const QString& code)
{
    // The component query runs while the cycle cursor is still being read, so the two need
    // separate statements.
    db::Statement& cycles =
        statements["select ID from DISTLAV where CODICEARTICOLO = :code order by SEQUENZA"];
    db::Statement& components =
        statements["select CODICECOMPONENTE from DISTART where IDDISTLAV = :cycle order by SEQUENZA"];
    std::vector<TDistLavCatenaLunt> result;
    for (const db::Record& cycle : cycles.open({{"code", code}})) {
        result.push_back({.IdDistLav = cycle.integer("ID")});
        for (const db::Record& component : components.open({{"cycle", cycle.value("ID")}}))
            result.back().Componenti << component.text("CODICECOMPONENTE");
    }
    return result;
}

} // namespace

TCatenaLunt predecessorChain(db::Transaction& transaction, const QString& code)
{
    db::StatementCache statements(transaction);
    TCatenaLunt chain;
    QSet<QString> visited;
    // The visited codes end a circle: if A comes from B and B from A, the walk lists both and
    // stops on meeting A again.
    for (QString current = code; !visited.contains(current);) {
        visited << current;
        const db::Value predecessor =
            statements["select CODICEPRECEDENTE from ANAMAG where CODICE = :code"].scalar(
                {{"code", current}});
        // Tested before the article is added: if C comes from B, B from A, and A from nothing, the
        // result is B, C.
        if (predecessor.isNull())
            break;
        chain.push_back({current, workCycles(statements, current)});
        // Tested after the article is added, so one with several cycles is still listed.
        if (chain.back().DistLav.size() > 1)
            break;
        current = predecessor.text();
    }
    std::ranges::reverse(chain);
    return chain;
}

} // namespace torvi::warehouse
