// Turns a delimited UTF-8 file, which has no quoting, into an xls spreadsheet. The arguments are
// Windows-1252. The result is 1, or 0 after the operator has been told what went wrong.

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Italian.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/Actions.h"
#include "spreadsheet/Workbook.h"

#include <QSet>

namespace torvi {
namespace {

/// "0;3;4;"
QSet<int> columnsIn(const QString& list)
{
    QSet<int> columns;
    for (const QString& item : list.split(u';')) {
        if (const auto column = text::parseInteger(item))
            columns << *column;
    }
    return columns;
}

/// An Italian number, with or without thousands separators. A heading stays a text.
db::Value asNumber(const QString& cell)
{
    const QString digits = cell.trimmed().remove(u'.');
    bool isWhole = false;
    if (const qint64 whole = digits.toLongLong(&isWhole); isWhole)
        return whole;
    // An exported answer writes its tiniest numbers with an exponent.
    const auto number = text::parseNumber(digits, text::Exponent::Accepted);
    return number ? db::Value(*number) : db::nullIfEmpty(cell.trimmed());
}

/// No argument names the date columns, so a date is a cell that is written exactly as we write one.
db::Value asDateOrText(const QString& cell)
{
    const auto moment = text::parseDateTime(cell);
    if (moment && cell.trimmed() == text::date(moment->date()))
        return moment->date();
    if (moment && cell.trimmed() == text::dateTime(*moment))
        return *moment;
    return cell;
}

using CellReader = std::function<db::Value(int column, const QString& cell)>;

void convert(const QString& csv, const QString& xls, const QString& separator, const CellReader& valueOf)
{
    if (separator.isEmpty())
        throw Error("Separatore dei campi non indicato");
    const QString content = QString::fromUtf8(files::read(csv)).replace("\r\n", "\n");
    QList<QStringView> lines = QStringView(content).split(u'\n');
    if (lines.back().isEmpty())
        lines.pop_back();

    Workbook book(xls, SheetFormat::Xls);
    for (const QStringView line : lines) {
        db::Values cells;
        for (const QString& cell : line.toString().split(separator))
            cells.push_back(valueOf(static_cast<int>(cells.size()), cell));
        book.addRow(cells);
    }
    book.save();
}

bool convertGuarded(const char* csv, const char* xls, const char* separator, const CellReader& valueOf)
{
    using text::fromWindows1252;
    return ui::guarded(
        [&] { convert(fromWindows1252(csv), fromWindows1252(xls), fromWindows1252(separator), valueOf); });
}

} // namespace
} // namespace torvi

extern "C" {

std::int32_t CSVToXLSNum(const char* csv, const char* xls, const char* separator, const char* numericColumns)
{
    using namespace torvi;
    const QSet<int> numeric = columnsIn(text::fromWindows1252(numericColumns));
    return convertGuarded(csv, xls, separator, [&](int column, const QString& cell) {
        return numeric.contains(column) ? asNumber(cell) : asDateOrText(cell);
    });
}

std::int32_t CSVToXLS(const char* csv, const char* xls, const char* separator)
{
    return torvi::convertGuarded(csv, xls, separator, [](int, const QString& cell) { return cell; });
}
}
