/*
 * Loads and stores the two heading lines of accounting prints in INTSTMP, where a row is found by
 * the text of its kind. Reading and writing both go through the one table of texts, and a kind
 * whose text is empty stops before any transaction is opened.
 */
#include "warehouse/accounting/PrintHeaders.h"

#include "platform/firebird/Transaction.h"
#include "platform/text/Format.h"

namespace torvi::accounting {
namespace {

// In the order of TTipoIntestazioneStampa.
const QStringList kindTexts = {"",          "REGISTRI IVA", "BILANCI", "LIBRO GIORNALE", "LIQUIDAZIONE IVA",
                               "PARTITARI", "IVAANNUALE"};

} // namespace

QString printKindText(TTipoIntestazioneStampa kind)
{
    // A number beyond the list yields an empty text too, so an unlisted kind is handled like None.
    return kindTexts.value(static_cast<int>(kind));
}

TTipoIntestazioneStampa printKindOf(const QString& text)
{
    // A text that is not listed gives -1, which is raised to 0 and so becomes None; "BILANCI"
    // gives 2, BalanceSheets.
    return static_cast<TTipoIntestazioneStampa>(std::max<qsizetype>(0, kindTexts.indexOf(text)));
}

TIntestazioneStampa readPrintHeader(db::Connection& database, TTipoIntestazioneStampa kind)
{
    if (printKindText(kind).isEmpty())
        return {};
    const auto row = db::Transaction(database, db::mask::serverDefault)
                         .first("select INTESTAZIONE1, INTESTAZIONE2 from INTSTMP where TIPOSTAMPA = :kind",
                                {{"kind", printKindText(kind)}});
    return row ? TIntestazioneStampa{row->text(0), row->text(1)} : TIntestazioneStampa{};
}

void writePrintHeader(db::Connection& database, const TIntestazioneStampa& header,
                      TTipoIntestazioneStampa kind)
{
    if (printKindText(kind).isEmpty())
        return;
    db::Transaction transaction(database, db::mask::serverDefault);
    // Without a MATCHING clause Firebird looks for the existing row by the table's primary key.
    transaction.execute(
        "update or insert into INTSTMP (TIPOSTAMPA, INTESTAZIONE1, INTESTAZIONE2) values (:kind, :first, :second)",
        {{"kind", printKindText(kind)},
         {"first", db::nullIfEmpty(text::storedForm(header.first))},
         {"second", db::nullIfEmpty(text::storedForm(header.second))}});
    transaction.commit();
}

} // namespace torvi::accounting
