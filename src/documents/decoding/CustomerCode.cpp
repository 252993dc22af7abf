/*
 * Decodes a customer's barcode into article code, extension, description and classifications, by
 * the layout number the warehouse module gives at construction. Number 0 hands the work to
 * OldestCode, which follows rules of its own. Numbers 1 to 4 pick a row of positions, and the
 * pieces cut there are looked up in the classification tables from level 1 down, each level
 * narrowed by the one above where the two are linked. Other numbers have no row, so these texts
 * come out empty.
 */
#include "documents/decoding/CustomerCode.h"

#include "platform/ui/Messages.h"

namespace torvi::documents {
namespace {

using Key = Classifications::Key;

constexpr int oldestLayout = 0;

QString joined(QStringList texts)
{
    // Empty texts go first, since joining them would leave double spaces inside the result.
    texts.removeAll(QString());
    return texts.join(u' ').trimmed();
}

} // namespace

struct CustomerCode::Layout {
    Piece article;
    Piece extension;
    std::array<Piece, 4> levels;
    /// Its pieces are the second short texts of the levels, and its description is made of their long ones.
    bool bySecondTexts = false;
};

bool checkDecodingModel(const QString& model)
{
    if (model != u"BIXA2012")
        ui::warn("Attenzione: personalizzazione DecodificaCodiceArticolo non trovata");
    return model == u"BIXA2012";
}

CustomerCode::CustomerCode(SessionCell session, TDataModuleMagF& warehouse, const QString& code)
    : warehouse_(warehouse), tables_(session), oldest_(session, code), code_(code),
      layoutNumber_(warehouse.ValoreStdCompSeriali())
{
}

/// Null for the oldest layout and for one that has no decoding.
const CustomerCode::Layout* CustomerCode::layout() const
{
    // In the second layout "ABCDEFGHIJKL-042" has article "ABCDEFGHIJKL", levels "AB", "CD",
    // "EFGH" and "IJKL", and extension "042"; character 13 belongs to no piece.
    static constexpr Layout layouts[] = {
        {{1, 9}, {10, 3}, {{{1, 3}, {4, 2}, {6, 3}, {9, 1}}}, true},
        {{1, 12}, {14, 3}, {{{1, 2}, {3, 2}, {5, 4}, {9, 4}}}},
        {{1, 12}, {14, 3}, {{{1, 2}, {3, 2}, {5, 3}, {8, 5}}}},
        {{1, 16}, {17, 3}, {{{1, 2}, {3, 2}, {5, 5}, {10, 7}}}},
    };
    return layoutNumber_ >= 1 && layoutNumber_ <= std::ssize(layouts) ? &layouts[layoutNumber_ - 1] : nullptr;
}

QString CustomerCode::articleCode() const
{
    if (layoutNumber_ == oldestLayout)
        return oldest_.articleCode();
    return layout() ? layout()->article.wholeOf(code_) : QString();
}

QString CustomerCode::thirdCode() const
{
    return warehouse_.GeneraCodice3RandomDaCodice1(articleCode()).value_or(QString());
}

QString CustomerCode::extension() const
{
    if (layoutNumber_ == oldestLayout)
        return oldest_.size().size() == 3 ? oldest_.size() : QString();
    return layout() ? layout()->extension.wholeOf(code_) : QString();
}

QString CustomerCode::description() const
{
    if (layoutNumber_ == oldestLayout)
        return oldest_.description();
    const auto levels = layout() ? CaricaClassificazioni(*layout()) : std::nullopt;
    if (!levels)
        return {};
    if (!layout()->bySecondTexts)
        return joined({(*levels)[2].DESCRIZIONE1, (*levels)[3].DESCRIZIONE1});

    QStringList longTexts;
    for (const TClassifRecord& level : *levels)
        longTexts << level.DESCRIZIONE2;
    // The last level was searched by the extension or filled with it, so an empty text here means
    // the code ended before its extension was complete.
    return levels->back().DESCRIZIONE.isEmpty() ? QString() : joined(longTexts);
}

QString CustomerCode::classification(int level, const QString& class2, const QString& class3) const
{
    // Level 5 is the extension as scanned, with no table lookup.
    if (layoutNumber_ != oldestLayout)
        return layout() && level < 5 ? decodeLevel(*layout(), level) : extension();
    switch (level) {
    case 1:
        return oldest_.brand();
    case 2:
        return oldest_.season();
    case 3:
        return oldest_.model(class2);
    case 4:
        return oldest_.variant(class3, class2);
    default:
        return oldest_.size();
    }
}

QString CustomerCode::decodeLevel(const Layout& layout, int level) const
{
    std::optional<int> parent;
    for (int above = 1; above < level; ++above) {
        if (!tables_.isLinked(above)) {
            parent.reset();
            continue;
        }
        // The recursion yields the row's DESCRIZIONE, so this second search, made to get CODICE,
        // uses the default key even where the piece itself was matched on DESCRIZIONE1.
        const QString text = decodeLevel(layout, above);
        const auto row = text.isEmpty() ? std::nullopt : tables_.find(above, text, parent);
        if (!row)
            return {};
        parent = row->CODICE;
    }
    // Unlike the description, levels 3 and 4 always match the first short text.
    const Key key = layout.bySecondTexts && level <= 2 ? Key::Description1 : Key::Description;
    const auto row = tables_.find(level, layout.levels.at(level - 1).of(code_), parent, key);
    return row ? row->DESCRIZIONE : QString();
}

std::optional<CustomerCode::Levels> CustomerCode::CaricaClassificazioni(const Layout& layout) const
{
    const Key key = layout.bySecondTexts ? Key::Description1 : Key::Description;
    Levels levels;
    std::optional<int> parent;
    for (int level = 1; level < 5; ++level) {
        const auto row = tables_.find(level, layout.levels[level - 1].of(code_), parent, key);
        if (!row)
            return std::nullopt;
        levels[level - 1] = *row;
        // Replaced at each level, so only a link directly above narrows the next search.
        parent = tables_.isLinked(level) ? std::optional(row->CODICE) : std::nullopt;
    }
    // An extension missing from the table is no failure, unlike a missing level 1 to 4: its text
    // stands in and the other fields keep their defaults.
    levels.back() = tables_.find(5, extension(), parent).value_or(TClassifRecord{.DESCRIZIONE = extension()});
    return levels;
}

} // namespace torvi::documents
