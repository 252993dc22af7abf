#include "query/print/TextLines.h"

#include "session/helpers/Numbers.h"
#include "session/helpers/Texts.h"

namespace torvi::query {
namespace {

QString groupedCell(double value, const ColumnLook& column)
{
    return groupedNumber(value, column.Raggruppa.grouping).rightJustified(column.Dim);
}

} // namespace

TextLines::TextLines(db::Dataset& rows, Look look, bool fullMemos)
    : fields_(rows.fields()), rows_(rows), look_(std::move(look)), totals_(fields_, look_),
      fullMemos_(fullMemos)
{
    for (const db::Record& record : rows_)
        totals_.add(record);
    fitColumns();
}

void TextLines::fitColumns()
{
    int used = 1;
    for (ColumnLook column : shownColumns(look_)) {
        const int room = printedLineLength - used;
        if (fields_[column.NCampo].isNumber()) {
            qsizetype widest = totalText(column).size();
            for (const db::Record& record : rows_)
                widest = std::max(widest, valueText(record, column).size());
            column.Dim = std::max(column.Dim, static_cast<int>(widest));
            if (column.Dim > room)
                break;
        }
        if (room < 1)
            break;
        look_[column.NCampo].Dim = column.Dim = std::min(column.Dim, room);
        columns_.push_back(column);
        used += column.Dim + 1;
    }
}

QString TextLines::line(const CellText& textOf) const
{
    QString cells = "|";
    for (const ColumnLook& column : columns_)
        cells += textOf(column).leftJustified(column.Dim, u' ', true) + u'|';
    return cells;
}

QString TextLines::headings() const
{
    return line(&ColumnLook::NomeCampo);
}

QString TextLines::valueText(const db::Record& record, const ColumnLook& column) const
{
    return column.groups(fields_[column.NCampo]) ? groupedCell(record.number(column.NCampo), column)
                                                 : SostituisciACapoConSpazio(record.text(column.NCampo));
}

QString TextLines::totalText(const ColumnLook& column) const
{
    const double total = totals_.of(column.NCampo);
    return column.groups(fields_[column.NCampo]) ? groupedCell(total, column) : FormattaNumeroIntero(total);
}

QStringList TextLines::recordLines(const db::Record& record) const
{
    std::map<int, QStringList> memos;
    for (const ColumnLook& column : columns_) {
        if (fullMemos_ && fields_[column.NCampo].isBlob())
            memos[column.NCampo] = wrappedLines(record.text(column.NCampo), column.Dim);
    }
    const int count = fullMemos_ ? std::max(DeterminaNumeroMassimoRighe(record, look_), 1) : 1;
    QStringList lines;
    for (int index = 0; index < count; ++index) {
        lines << line([&](const ColumnLook& column) {
            if (memos.contains(column.NCampo))
                return memos[column.NCampo].value(index);
            return index == 0 ? valueText(record, column) : QString();
        });
    }
    return lines;
}

void TextLines::compose(const std::function<void(const QString&)>& addLine) const
{
    for (const db::Record& record : rows_)
        std::ranges::for_each(recordLines(record), std::cref(addLine));
    if (totals_.areOn()) {
        addLine(QString(headings().size(), u'-'));
        addLine(line([this](const ColumnLook& column) { return totalText(column); }));
    }
}

} // namespace torvi::query
