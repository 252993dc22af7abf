/*
 * Reads the number and date of a foreign invoice out of the free text of an invoice row. The first
 * row that holds the number mark is searched for the date mark, and the text is cut at those two
 * positions. A failed reading returns its reason in Errore, which is also what marks the result as
 * not recognised.
 */
#include "documents/einvoice/composition/ForeignInvoice.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Texts.h"

namespace torvi::fte {
namespace {

constexpr QLatin1String numberMark("FT.NR.");
constexpr QLatin1String dateMark("DEL");
constexpr int dateLength = 10;

/// `dateAt` is the position of the date's mark, or -1.
ForeignInvoice read(const QString& description, qsizetype numberStart, qsizetype dateAt)
{
    // The number ends at the date mark only when that follows it; otherwise it runs to the end of
    // the text, as in "DEL 05/03/2024 FT.NR. 123".
    const QString number =
        TogliSpazi(description.mid(numberStart, dateAt >= numberStart ? dateAt - numberStart : -1));
    if (number.isEmpty())
        return {.Errore = "Numero non trovato"};

    const QString written =
        dateAt < 0 ? QString() : TogliSpazi(description.mid(dateAt + dateMark.size())).left(dateLength);
    if (written.isEmpty())
        return {.Numero = number, .Errore = "Data non trovata"};
    if (const auto date = text::parseDate(written))
        return {.Data = *date, .Numero = number};
    return {.Numero = number,
            .Errore = text::format("Data \"%s\" non valida (deve essere espressa nel formato GG/MM/AAAA)",
                                   written)};
}

} // namespace

ForeignInvoice RiconosciDatiFTEsteraColl(db::Transaction& transaction, int invoiceId)
{
    constexpr char select[] = R"(
        select DESCRIZIONE from RIGHE
        where CODICEFATTURA = :id and DESCRIZIONE containing :mark
        order by NRIGA)";
    const QString description =
        transaction.scalar(select, {{"id", invoiceId}, {"mark", QString(numberMark)}}).text();
    if (description.isEmpty())
        return {.Errore = "Riga testo con tag non trovata"};

    const auto find = [&](QLatin1String mark, qsizetype from) {
        return description.indexOf(mark, from, Qt::CaseInsensitive);
    };
    // The query has already found the mark, and "containing" ignores case as this search does, so
    // the position is not -1.
    const qsizetype numberStart = find(numberMark, 0) + numberMark.size();
    const ForeignInvoice first = read(description, numberStart, find(dateMark, 0));

    // The date may come before the number, but so may a word such as "della".
    const qsizetype laterDate = find(dateMark, numberStart);
    // In "Fattura della ditta FT.NR. 7 DEL 01/02/2024" the first attempt takes the "del" of
    // "della" and finds no date there. The second starts after the number mark and reads 7 and
    // 01/02/2024.
    return first.wasRecognised() || laterDate < 0 ? first : read(description, numberStart, laterDate);
}

} // namespace torvi::fte
