/*
 * Works out the next number for a document of a line. The line's rules in LINEE set the digits,
 * extension, generator and period; the latest numbers of that period then give the progressive,
 * and the ending when the line has no extension. While numbers keep to their digits, text order is
 * also numeric order; past that point the leading digits are compared as integers and the
 * candidates tested until one is free. Picking lists take the progressive from a counter and only
 * borrow the ending.
 */
#include "documents/headers/Numbering.h"

#include "documents/headers/UsedNumbers.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "session/helpers/Database.h"
#include "session/helpers/Texts.h"

namespace torvi::documents {
namespace {

constexpr int usualDigits = 4;
constexpr int longestNumber = 12;

struct LineRules {
    int digits = usualDigits;
    QString extension;
    QString generator; ///< Empty unless the line's delivery notes are numbered by one.
    bool fromLatestDay = false;
};

struct Number {
    qint64 progressive = 0;
    QString ending; ///< Gives way to the line's extension.

    // The cut falls at the end, so a long extension loses its tail before the progressive loses a
    // digit. With four digits, 13 and /A give 0013/A.
    QString written(const LineRules& rules) const
    {
        const QString& suffix = rules.extension.isEmpty() ? ending : rules.extension;
        return (text::zeroFilled(progressive, rules.digits) + suffix).left(longestNumber);
    }
};

/// The documents that a new number continues from.
struct Period {
    int year;
    QStringList lastNumbers;

    QString latest() const { return lastNumbers.isEmpty() ? QString() : std::ranges::max(lastNumbers); }
};

bool isNumberedBySupplier(DocumentKind kind)
{
    return kind == DocumentKind::IncomingNote || kind == DocumentKind::PurchaseInvoice;
}

LineRules rulesOf(db::Transaction& transaction, const QString& line, int fewestDigits)
{
    const auto row =
        transaction.first("select NCIFRENUMDOC, ESTENSIONENUMERAZIONE, ABILITANUMERATORE, NOMENUMERATORE, "
                          "INCREMENTONUMDOCDATAPIUREC from LINEE where NOME = :line",
                          {{"line", line}});
    if (!row)
        return {};
    const int digits = row->isNull("NCIFRENUMDOC") ? usualDigits : row->integer("NCIFRENUMDOC");
    return {.digits = std::clamp(digits, fewestDigits, longestNumber),
            .extension = row->text("ESTENSIONENUMERAZIONE"),
            .generator =
                row->integer("ABILITANUMERATORE") == 1 ? row->text("NOMENUMERATORE").trimmed() : QString(),
            .fromLatestDay = row->integer("INCREMENTONUMDOCDATAPIUREC") == 1};
}

Period periodOf(const UsedNumbers& used, const LineRules& rules, QDate date)
{
    if (!rules.fromLatestDay)
        return {date.year(), used.lastOfYear(date.year())};
    // The year is that of the line's latest day, not of the new document: one dated in January
    // goes on from December's numbers.
    const QDate day = used.latestDay();
    return {day.year(), used.lastOfDay(day)};
}

qint64 drawFromGenerator(db::Transaction& transaction, const QString& line, const QString& generator)
{
    if (!db::isPlainIdentifier(generator))
        throw Error(
            text::format("Il numeratore \"%s\" della linea \"%s\" non è un nome valido", generator, line));
    // Firebird moves a generator outside any transaction, so the value is spent even if the
    // document is never saved.
    return moveGenerator(transaction, generator, 1).bigInteger();
}

/// The highest of the numbers, taking all the digits that each begins with, however many they are.
Number highestOf(const QStringList& numbers, const LineRules& rules)
{
    Number highest;
    for (QString number : numbers) {
        // An extension that starts with digits would otherwise be read as part of the progressive:
        // with extension 24, 001224 must count as 12, not 1224.
        if (number.endsWith(rules.extension))
            number.chop(rules.extension.size());
        const qsizetype digits = std::ranges::find_if_not(number, IsCifra) - number.begin();
        if (const qint64 progressive = number.first(digits).toLongLong(); progressive > highest.progressive)
            highest = {progressive, number.sliced(digits)};
    }
    return highest;
}

/// After 9999 the numbers of a four-digit line are longer, and text order no longer finds the latest.
bool hasOutgrownItsDigits(const UsedNumbers& used, const Period& period, const LineRules& rules)
{
    const QString nines(rules.digits, u'9');
    // By year, 9999 is still among the candidates and comes after 10000 as text. By day, the
    // latest date may hold just 10002, so a high value counts only if the line has a number that
    // starts with 9999; otherwise 00122024, which is 0012 with the ending 2024, would pass for
    // 122024.
    return period.latest().startsWith(nines) ||
           (rules.fromLatestDay && highestOf(period.lastNumbers, rules).progressive > nines.toLongLong() &&
            used.anyStartsWith(nines));
}

QString firstFreeAfter(Number number, const UsedNumbers& used, const Period& period, const LineRules& rules)
{
    do
        ++number.progressive;
    while (used.contains(period.year, number.written(rules)));
    return number.written(rules);
}

QString continueNumbers(const UsedNumbers& used, DocumentKind kind, const LineRules& rules, QDate date)
{
    Period period = periodOf(used, rules, date);
    // An unnumbered delivery note is no number to continue from: a line that has nothing else
    // starts at 1, instead of failing below on an empty text.
    if (kind == DocumentKind::DeliveryNote)
        period.lastNumbers.removeAll(QString());
    if (period.lastNumbers.isEmpty())
        return Number{1}.written(rules);
    if (hasOutgrownItsDigits(used, period, rules))
        return firstFreeAfter(highestOf(period.lastNumbers, rules), used, period, rules);

    const QString latest = period.latest();
    bool isNumeric = false;
    const qint64 progressive = latest.left(rules.digits).toLongLong(&isNumeric);
    if (isNumeric)
        return Number{progressive + 1, latest.mid(rules.digits)}.written(rules);
    // With four digits the search starts after 999, so the first try is 1000; with one digit the
    // text of nines is empty, reads as 0, and the first try is 1.
    if (isNumberedBySupplier(kind))
        return firstFreeAfter({QString(rules.digits - 1, u'9').toLongLong()}, used, period, rules);
    throw Error(text::format(
        "Impossibile numerare il documento: l'ultimo numero della linea, \"%s\", non è un numero intero valido",
        latest));
}

} // namespace

QString nextNumber(SessionCell session, DocumentKind kind, const QString& line, QDate date)
{
    const bool isDeliveryNote = kind == DocumentKind::DeliveryNote;
    db::Transaction committed(session->IBDatabase1);
    const LineRules rules =
        rulesOf(committed, line, isDeliveryNote || isNumberedBySupplier(kind) ? 0 : usualDigits);
    // Only delivery notes and the documents that suppliers number can have zero digits here. They
    // get 1 and the extension, and no generator is moved.
    if (rules.digits == 0)
        return Number{1}.written(rules);
    if (isDeliveryNote && !rules.generator.isEmpty())
        return Number{drawFromGenerator(committed, line, rules.generator)}.written(rules);
    return continueNumbers(UsedNumbers(committed, kind, line), kind, rules, date);
}

QString nextPickingListNumber(SessionCell session, const QString& line, QDate date)
{
    db::Transaction committed(session->IBDatabase1);
    const LineRules rules = rulesOf(committed, line, usualDigits);
    const qint64 counter = session->ValoreGeneratore("NDOCUMENTODDTCOUNTER").bigInteger();
    const UsedNumbers used(committed, DocumentKind::DeliveryNote, line);
    const Period period = periodOf(used, rules, date);
    // Past its digits the ending no longer starts at a fixed place: 10000/A cut after four
    // characters would give 0/A instead of /A.
    const QString ending = hasOutgrownItsDigits(used, period, rules)
                               ? highestOf(period.lastNumbers, rules).ending
                               : period.latest().mid(rules.digits);
    return Number{counter, ending}.written(rules);
}

} // namespace torvi::documents
