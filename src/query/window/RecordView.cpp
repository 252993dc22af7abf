#include "query/window/RecordView.h"

#include "session/helpers/Texts.h"

namespace torvi::query {
namespace {

constexpr int nameWidth = 40;
constexpr int datoWidth = 100;

QStringList linesOf(const db::Record& record, const ColumnLook& column)
{
    const db::Field& field = record.field(column.NCampo);
    const db::Value value = record.value(column.NCampo);
    if (column.groups(field))
        return {groupedNumber(value.number(), column.Raggruppa.grouping)};
    if (field.isBlob() && !value.text().isEmpty())
        return wrappedLines(value.text(), datoWidth);
    return {SostituisciACapoConSpazio(value.text().left(datoWidth))};
}

} // namespace

RecordView::RecordView()
    : MemoryDataset(
          {{"NomeCampo", db::FieldType::Text, nameWidth}, {"Dato", db::FieldType::Text, datoWidth}}),
      look(baseLook(fields())), longestDato_(datoWidth)
{
}

void RecordView::fill(const db::Record& record, const Look& recordLook)
{
    emptyTable();
    longestDato_ = 0;
    for (const ColumnLook& column : shownColumns(recordLook)) {
        for (const QString& line : linesOf(record, column)) {
            appendRow({{"NomeCampo", column.NomeCampo}, {"Dato", line}});
            longestDato_ = std::max(longestDato_, static_cast<int>(line.size()));
        }
    }
    first();
}

} // namespace torvi::query
