/*
 * Works out how the fields of an answer are laid out: default widths, the visible columns, the
 * sort key and the wrapping of memos. A look starts in baseLook, one entry for each field; the
 * selecting functions then take it by value and return a reduced copy, so the caller's look keeps
 * its entries.
 */
#include "query/engine/Look.h"

#include "session/helpers/LineBreaking.h"
#include "session/helpers/Texts.h"

namespace torvi::query {
namespace {

// The widths count characters with the sign: -32768 takes 6 and -2147483648 takes 11. Memos and
// blobs have no natural width and get 30.
int widthOfValues(const db::Field& field)
{
    using enum db::FieldType;
    switch (field.type) {
    case Text:
        return field.size;
    case SmallInt:
    case Boolean:
        return 6;
    case Time:
        return 8;
    case Date:
        return 10;
    case Integer:
    case AutoIncrement:
        return 11;
    case BigInt:
    case Float:
    case Decimal:
        return 15;
    case Timestamp:
        return 19;
    case Memo:
    case Blob:
        break;
    }
    return 30;
}

} // namespace

int defaultWidth(const db::Field& field)
{
    return std::max<int>(widthOfValues(field), field.name.size());
}

Look baseLook(const db::Fields& fields)
{
    Look look;
    for (int index = 0; const db::Field& field : fields) {
        look.push_back({.NCampo = index, .NomeCampo = field.name, .Dim = defaultWidth(field), .Pos = index});
        ++index;
    }
    return look;
}

Look shownColumns(Look look)
{
    std::erase_if(look, [](const ColumnLook& column) { return !column.Vis; });
    // The sort is stable, so columns with the same place stay in the order in which they came.
    std::ranges::stable_sort(look, {}, &ColumnLook::Pos);
    return look;
}

Look sortKeyOf(Look look)
{
    const auto position = [](const ColumnLook& column) { return column.Raggruppa.keyPosition; };
    // A key position of 0 marks a column that is not part of the key.
    std::erase_if(look, [&](const ColumnLook& column) { return position(column) == 0; });
    std::ranges::stable_sort(look, {}, position);
    return look;
}

bool isDescending(const Look& key)
{
    // A single descending column turns the whole key; an empty key counts as ascending.
    return std::ranges::any_of(key, [](const ColumnLook& column) { return column.Raggruppa.descending; });
}

QStringList wrappedLines(const QString& text, int width)
{
    const QString memo = RimpiazzaACapo(text, "\r\n", false);
    QStringList lines;
    for (int position = 0; position < memo.size();) {
        const ExtractedLine line = EstraiRiga(memo, position, std::max(width, 1));
        lines << line.text;
        // At least one character is consumed on each pass, so the loop ends even when no text
        // could be extracted.
        position += std::max(line.consumed, 1);
    }
    return lines;
}

int DeterminaNumeroMassimoRighe(const db::Record& record, const Look& look)
{
    qsizetype most = 0;
    // Hidden columns count too, unless the caller has passed the look through shownColumns.
    for (const ColumnLook& column : look) {
        if (record.field(column.NCampo).isBlob())
            most = std::max(most, wrappedLines(record.text(column.NCampo), column.Dim).size());
    }
    return static_cast<int>(most);
}

} // namespace torvi::query
