#include "documents/headers/UsedNumbers.h"

#include "platform/text/Format.h"

namespace torvi::documents {
namespace {

// The server uses the indexes of schema/company/indexes/numbering.sql only for exactly this expression. A
// line whose name holds the separator could fall within another's range, so the line is compared as well, in
// a form that no index serves: given the index on LINEA too, the server would read every document of the
// line.
const QString sortKey = "(LINEA || '|' || extract(year from DATADOCUMENTO) || '|' || "
                        "(10 + char_length(coalesce(NDOCUMENTO, ''))) || coalesce(NDOCUMENTO, ''))";
constexpr int longerThanAnyNumber = 89;

} // namespace

UsedNumbers::UsedNumbers(db::Transaction& transaction, DocumentKind kind, QString line)
    : transaction_(transaction), table_(tablesOf(kind).header), line_(std::move(line))
{
}

QString UsedNumbers::key(int year, qsizetype length) const
{
    return text::format("%s|%d|%d", line_, year, 10 + length);
}

QStringList UsedNumbers::lastOfYear(int year) const
{
    db::Statement lastBelow(
        transaction_,
        text::format(
            "select first 1 NDOCUMENTO from %s where %s >= :low and %s < :high and LINEA || '' = :line "
            "order by %s desc",
            table_, sortKey, sortKey, sortKey));
    QStringList numbers;
    for (qsizetype length = longerThanAnyNumber; length > 0; length = numbers.last().size()) {
        const auto row =
            lastBelow.first({{"low", key(year, 0)}, {"high", key(year, length)}, {"line", line_}});
        if (!row || row->text(0).size() >= length)
            break;
        numbers << row->text(0);
    }
    return numbers;
}

QStringList UsedNumbers::lastOfDay(QDate day) const
{
    return transaction_.texts("select max(NDOCUMENTO) from " + table_ +
                                  " where LINEA = :line and DATADOCUMENTO is not distinct from :day "
                                  "group by char_length(NDOCUMENTO) order by char_length(NDOCUMENTO) desc",
                              {{"line", line_}, {"day", day}});
}

QDate UsedNumbers::latestDay() const
{
    return transaction_
        .scalar("select max(DATADOCUMENTO) from " + table_ + " where LINEA = :line", {{"line", line_}})
        .date();
}

bool UsedNumbers::contains(int year, const QString& number) const
{
    return transaction_
        .first(text::format("select 1 from %s where %s = :key and LINEA || '' = :line", table_, sortKey),
               {{"key", key(year, number.size()) + number}, {"line", line_}})
        .has_value();
}

bool UsedNumbers::anyStartsWith(const QString& beginning) const
{
    return transaction_
        .first("select first 1 1 from " + table_ +
                   " where LINEA = :line and NDOCUMENTO starting with :beginning",
               {{"line", line_}, {"beginning", beginning}})
        .has_value();
}

} // namespace torvi::documents
