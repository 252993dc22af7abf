/*
 * Turns one scan into either a higher quantity on the last row or a new, posted row. A scan equal
 * to the one before tries the last row first; otherwise a row is appended, tied to its article and
 * posted. When the article cannot be attached, it is created from the decoded texts and the same
 * step runs a second time.
 */
#include "documents/decoding/ScanEntry.h"

#include "documents/decoding/CustomerCode.h"
#include "documents/rows/Articles.h"

#include <QScopeGuard>

namespace torvi::documents {
namespace {

/// Nothing as soon as one text cannot be decoded, and the later ones are not tried.
std::optional<NewArticle> decodeArticle(const CustomerCode& code)
{
    NewArticle article{.code = code.articleCode(), .code2 = code.secondCode(), .extension = code.extension()};
    if (article.code2.isEmpty())
        return std::nullopt;
    article.code3 = code.thirdCode();
    article.description = code.description();
    if (article.code3.isEmpty() || article.description.isEmpty())
        return std::nullopt;
    auto& levels = article.classifications;
    // The order must stay ascending: level 3 is decoded with the text that level 2 has just left
    // in levels[1], and level 4 also with that of level 3 in levels[2].
    for (int level = 1; level <= 4; ++level) {
        levels[level - 1] = code.classification(level, levels[1], levels[2]);
        if (levels[level - 1].isEmpty())
            return std::nullopt;
    }
    return article;
}

bool countLastRowUp(db::Dataset& rows, const QString& article, const QString& extension, int decimals)
{
    rows.last();
    if (rows.isEmpty() || rows.text("CODICEARTICOLO") != article ||
        rows.text("ESTENSIONECODICE") != extension)
        return false;
    const auto dropUnposted = qScopeGuard([&] { rows.cancel(); });
    rows.edit();
    rows.set("QUANTITAINCIFRE", rows.number("QUANTITAINCIFRE") + 1);
    writeRowAmount(rows, decimals);
    rows.post();
    return true;
}

} // namespace

bool enterScan(SessionCell session, TDataModuleMagF& warehouse, const QString& scanned, db::Dataset& rows,
               const RowEntry& entry, ScanState& state)
{
    const CustomerCode code(session, warehouse, scanned);
    const QString article = code.articleCode();
    const QString extension = code.extension();
    if (article.isEmpty())
        return false;
    // The last code changes only for a scan that yields an article. After A, an undecodable scan
    // and A again, the second A still counts as repeated.
    const bool isRepeated = std::exchange(state.lastCode, scanned) == scanned;
    if (isRepeated && countLastRowUp(rows, article, extension, warehouse.Decimali))
        return false;

    state.appending = true;
    const auto endAppending = qScopeGuard([&] { state.appending = false; });
    rows.append();
    // Guards run in reverse order, so a row that was not posted is cancelled while `appending` is
    // still true.
    const auto dropUnposted = qScopeGuard([&] { rows.cancel(); });
    state.rowAdded = true;
    rows.set("NRIGA", rows.rowCount() + 1);
    rows.set("QUANTITAINCIFRE", 1);
    rows.set("SERIALE", scanned);

    // A look-up that fails may clear the code and the extension, so each attempt sets them.
    const RowEntry byArticle{.party = entry.party,
                             .customer = entry.customer,
                             .date = entry.date,
                             .codeIsReadOnly = entry.codeIsReadOnly};
    const auto attach = [&] {
        rows.set("CODICEARTICOLO", article);
        rows.set("ESTENSIONECODICE", db::nullIfEmpty(extension));
        return attachArticle(session, warehouse, article, extension, rows, byArticle);
    };
    if (!attach()) {
        // Decoding the texts waits until the article proves to be missing; a failure in any of the
        // three steps leaves the row to the guard.
        const auto missing = decodeArticle(code);
        if (!missing || !createArticle(session, *missing, true) || !attach())
            return false;
    }
    rows.post();
    return true;
}

} // namespace torvi::documents
