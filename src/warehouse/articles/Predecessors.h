#pragma once

#include "platform/firebird/Transaction.h"

/// How an article came to be: the articles that it is made from, one after another, with their work cycles.
namespace torvi {

struct TDistLavCatenaLunt {
    int IdDistLav = 0;
    QStringList Componenti; ///< In sequence.
};

struct TArticoloCatenaLunt {
    QString Codice;
    std::vector<TDistLavCatenaLunt> DistLav; ///< In sequence.
};

/// The oldest article first.
using TCatenaLunt = std::vector<TArticoloCatenaLunt>;

namespace warehouse {

/// Follows CODICEPRECEDENTE back from the article. One that has no predecessor is not listed; one that has
/// several work cycles is the oldest to be listed; links that run in a circle are followed once.
TCatenaLunt predecessorChain(db::Transaction& transaction, const QString& code);

} // namespace warehouse
} // namespace torvi
