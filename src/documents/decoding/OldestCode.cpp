/*
 * Decodes the oldest barcode layout by cutting fixed pieces and following them through the
 * classification tables: brand, season, model, variant. A "0" as fourth character marks an early
 * code, whose season comes from its third and eighteenth characters instead of the season piece. A
 * model or variant is searched only under the row found above it.
 */
#include "documents/decoding/OldestCode.h"

namespace torvi::documents {
namespace {

constexpr Piece brandPiece{1, 2}, seasonPiece{3, 2}, modelPiece{5, 4}, variantPiece{9, 4}, sizePiece{14, 3};

QString textOf(const std::optional<TClassifRecord>& row)
{
    return row ? row->DESCRIZIONE : QString();
}

} // namespace

QString OldestCode::earlySeason(const QString& code)
{
    // With "0" eighteenth and "2" third the season is "2I"; a code shorter than 18 characters
    // matches no row and gives an empty text.
    constexpr struct {
        const char* eighteenth;
        const char* third; // empty for any
        const char* season;
    } seasons[] = {{"5", "", "2E"},  {"2", "", "1I"},  {"0", "0", "1E"},
                   {"0", "2", "2I"}, {"1", "2", "2I"}, {"6", "", "2I"}};
    for (const auto& [eighteenth, third, season] : seasons) {
        if (code.mid(17, 1) == eighteenth && code.mid(2, 1).startsWith(third))
            return season;
    }
    return {};
}

bool OldestCode::isEarly() const
{
    return code_.mid(3, 1) == u"0";
}

std::optional<TClassifRecord> OldestCode::findSeason(std::optional<int> brand) const
{
    // An early season is searched across all brands, even when one is given.
    return isEarly() ? tables_.find(2, earlySeason(code_)) : tables_.find(2, seasonPiece.of(code_), brand);
}

std::optional<TClassifRecord> OldestCode::findUnder(const std::optional<TClassifRecord>& parent, int level,
                                                    const QString& text) const
{
    // Without this check a missing parent would widen the search to the whole level, as find
    // filters only when given a parent.
    return parent ? tables_.find(level, text, parent->CODICE) : std::nullopt;
}

QString OldestCode::codeWithin(const std::optional<TClassifRecord>& season) const
{
    return season ? season->DESCRIZIONE1.left(4) + modelPiece.of(code_) + variantPiece.of(code_) : QString();
}

QString OldestCode::articleCode() const
{
    const auto row = tables_.find(1, brandPiece.of(code_));
    if (!row)
        return {};
    const auto parent = tables_.isLinked(1) ? std::optional(row->CODICE) : std::nullopt;
    return row->DESCRIZIONE1.left(3) + codeWithin(findSeason(parent));
}

QString OldestCode::secondCode() const
{
    return codeWithin(findSeason());
}

QString OldestCode::description() const
{
    const auto modelRow = findUnder(findSeason(), 3, modelPiece.of(code_));
    if (!modelRow)
        return {};
    const auto variantRow = findUnder(modelRow, 4, variantPiece.of(code_));
    // An unknown variant leaves the model's text alone.
    return (modelRow->DESCRIZIONE1 + (variantRow ? u' ' + variantRow->DESCRIZIONE1 : QString())).left(50);
}

QString OldestCode::brand() const
{
    return textOf(tables_.find(1, brandPiece.of(code_)));
}

QString OldestCode::season() const
{
    return textOf(findSeason());
}

QString OldestCode::model(const QString& season) const
{
    // Expects the DESCRIZIONE that season() returns, and turns it back into its row to reach the
    // CODICE.
    return textOf(findUnder(tables_.find(2, season), 3, modelPiece.of(code_)));
}

QString OldestCode::variant(const QString& model, const QString& season) const
{
    return textOf(findUnder(findUnder(tables_.find(2, season), 3, model), 4, variantPiece.of(code_)));
}

QString OldestCode::size() const
{
    return sizePiece.of(code_);
}

} // namespace torvi::documents
