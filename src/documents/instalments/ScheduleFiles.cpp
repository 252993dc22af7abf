/*
 * Copies an invoice's instalments from the older accounting's table file into SCADCLI. The
 * invoice's row in FATTURE gives the date, number, line and customer; the file is narrowed to that
 * document, and its records then take the place of the stored rows in a transaction opened for
 * this alone, apart from the session's own. The folder and filter helpers also serve the supplier
 * schedule, which keeps its file in a sibling folder.
 */
#include "documents/instalments/ScheduleFiles.h"

#include "documents/instalments/Schedules.h"
#include "platform/files/Paths.h"

namespace torvi::instalments {
namespace {

// Each parameter is named after the field of the file that feeds it.
constexpr char insertInstalment[] = R"(
    insert into SCADCLI (
        CODICEINTERNO, LINEADOCUMENTO, DATADOCUMENTO, NUMERODOCUMENTO, NUMERORATA, CODICEPERSONA, TOTALERATE,
        DATASCADENZA, CODICEPAGAMENTO, TIPOPAGAMENTO, IMPORTORATA, IMPORTODOCUMENTO, CODICEBANCAAPPOGGIO,
        DESCRIZIONEBANCA, CODICEBANCAABI, CODICESPORTELLOCAB, NCONTOCORRENTE, CIN, CODICEIBAN, CODICENSBANCA,
        NOTE, CODICEINTRAGGRUPP, CODICEPERSONAALTERNATIVO, EMESSARICHIESTAPAGAMENTO, PAGATO, CONTABILIZZATO,
        TIPODOC, RAGGRUPPATO)
    values (
        gen_id(CODICEINTERNOSCADCLICOUNTER, 1), :line, :DataDocumento, :NumeroDocumento, :NumeroRata,
        :CodicePersona, :TotaleRate, :DataScadenza, :CodicePagamento, :TipoPagamento, :ImportoRata,
        :ImportoDocumento, :CodiceBancaAppoggio, :DescrizioneBanca, :CodiceBancaABI, :CodiceSportelloCAB,
        :NContoCorrente, :Cin, :CodiceIBAN, :CodiceNsBanca, :Note, :CodiceIntRaggrupp,
        :CodicePersonaAlternativo, coalesce(:EmessaRichiestaPagamento, 0), coalesce(:Pagato, 0),
        coalesce(:Contabilizzato, 0), coalesce(:TipoDoc, 0), coalesce(:Raggruppato, 0)))";

/// An empty text is an empty field, as a null one is, except in the fields that name the instalment.
db::Params valuesOf(const db::Record& record, const QString& line)
{
    db::Params values = record.asParams();
    for (db::Param& value : values) {
        const auto* text = value.value.as<QString>();
        const bool namesTheInstalment =
            QStringList{"DataDocumento", "NumeroDocumento", "NumeroRata"}.contains(value.name,
                                                                                   Qt::CaseInsensitive);
        // The delete in replaceRows finds rows by equality, which null never satisfies: a null
        // number would leave the row behind at the next copy, and the instalment would be there
        // twice.
        if (text && text->isEmpty() && !namesTheInstalment)
            value.value = db::null;
    }
    values.push_back({"line", line});
    // The insert names both parameters, so a file without these fields has to supply nulls for
    // them.
    for (const char* newerField : {"CodiceIBAN", "CodicePersonaAlternativo"}) {
        if (!record.hasField(newerField))
            values.push_back({newerField, db::null});
    }
    return values;
}

void replaceRows(db::Transaction& transaction, const DocumentKey& invoice, db::TableFile& schedule)
{
    // Rows stored under no line go too, because they count for a document of any line. Those of
    // another line with the same date and number stay.
    transaction.execute(
        "delete from SCADCLI where DATADOCUMENTO = :date and NUMERODOCUMENTO = :number "
        "and LINEADOCUMENTO in (:line, :noLine)",
        {{"date", invoice.date}, {"number", invoice.number}, {"line", invoice.line}, {"noLine", noLine}});
    db::Statement insert(transaction, insertInstalment);
    // Relies on the caller having restricted the file, which also leaves it at the first matching
    // record.
    for (; !schedule.eof(); schedule.next())
        insert.execute(valuesOf(schedule, invoice.line));
    // The one commit comes after the last row, so a failed insert cannot leave the delete, or half
    // a schedule, committed.
    transaction.commit();
}

} // namespace

QString accountingFolder(TTabXForm& session, const QString& folder)
{
    return files::join(session.CaricaParametro("Directory di lavoro"), folder);
}

void restrictToDocument(db::TableFile& schedule, QDate date, const QString& number, const QString& party)
{
    // The values are captured by copy because the filter stays on the table after this call
    // returns. The line is not compared: date, number and party decide.
    schedule.setFilter([=](const db::Record& record) {
        return record.date("DataDocumento") == date && record.text("NumeroDocumento") == number &&
               record.text("CodicePersona") == party;
    });
}

void RibaltaScadenzePXsuFB(TTabXForm& session, int invoiceId)
{
    db::TableFile schedule(accountingFolder(session, "SCADCLI"), "SCADCLI.DB");
    try {
        schedule.open();
    } catch (const Error& error) {
        throw Error("Impossibile connettersi alla tabella paradox delle scadenze: \r" + messageOf(error));
    }

    db::Transaction transaction(session.IBDatabase1, db::mask::serverDefault);
    const auto header = transaction.first(
        "select DATADOCUMENTO, NDOCUMENTO, LINEA, CODICECLIENTE from FATTURE where ID = :id",
        {{"id", invoiceId}});
    if (!header)
        return;
    const QString line = header->text("LINEA");
    // An invoice without a line is stored under noLine rather than an empty text, which is where
    // ValidaTotScadenzeFTE looks for its instalments.
    const DocumentKey invoice{header->date("DATADOCUMENTO"), header->text("NDOCUMENTO"),
                              line.isEmpty() ? noLine : line};
    restrictToDocument(schedule, invoice.date, invoice.number, header->text("CODICECLIENTE"));
    // Has to come before replaceRows, which deletes whatever the file holds.
    if (schedule.isEmpty())
        return;

    try {
        replaceRows(transaction, invoice, schedule);
    } catch (const Error& error) {
        throw Error("Errore interno durante il sincro scadenze paradox:\r" + messageOf(error));
    }
}

} // namespace torvi::instalments
