#pragma once

#include "platform/firebird/Transaction.h"
#include "query/QueryOptions.h"
#include "query/definition/Definition.h"
#include "query/engine/Look.h"

namespace torvi::query {

// Values of `HistoryKey::Codice1` with a meaning.
constexpr int linkedQueryCode = 0;
constexpr int withoutLookCode = 1000;
constexpr int successiveQueryCode = 2000;

/// How many queries can follow one another.
constexpr int longestChain = 31;

inline HistoryKey successiveKey(int number)
{
    return {successiveQueryCode, static_cast<double>(number)};
}

/// The stored definitions (STOINT) and looks (STOASP). Each write replaces a whole entry and commits; one
/// that throws, as it does for a text too long for its column, leaves the old entry.
class History {
public:
    explicit History(db::Transaction& transaction) : transaction_(transaction) {}

    // For a company that lacks the tables.
    void CreaTabStoInt();
    void CreaTabStoAsp();

    /// Empty when there is none.
    Definition RecuperaInterrogazionedaStorico(const HistoryKey& key) const;
    void SalvaInterrogazioneSuStorico(const HistoryKey& key, const Definition& definition);
    void EliminaInterrogazioneDaStorico(const HistoryKey& key) { SalvaInterrogazioneSuStorico(key, {}); }
    /// The first number that no successive query has.
    int NumeroQuerySuccessiva() const;

    Look storedLook(const HistoryKey& key) const;
    void SalvaAspettoSuStorico(const HistoryKey& key, const Look& look);
    void EliminaAspettoDaStorico(const HistoryKey& key) { SalvaAspettoSuStorico(key, {}); }

private:
    void create(const QString& table, const QString& columns, const QString& rowNumber);
    void replace(const QString& table, const HistoryKey& key, const std::vector<db::Params>& rows);

    db::Transaction& transaction_;
};

} // namespace torvi::query
