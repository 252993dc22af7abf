/*
 * Writes the instalments of a supplier's invoice to one of two places, the SCADFOR table of the
 * database or the older accounting's file, as a setting decides. In both, add returns false
 * without writing when the document already has instalments, and commit ends the session's
 * transaction. Database rows belong to that transaction and share its outcome. File records are
 * written outside it, so the file schedule has to take them away itself when the commit fails.
 */
#include "documents/instalments/SupplierSchedule.h"

#include "documents/instalments/ScheduleFiles.h"
#include "platform/files/Paths.h"
#include "platform/text/Format.h"

namespace torvi::instalments {
namespace {

/// The values that both schedules keep, under the names that both give them.
db::Params valuesOf(const SupplierDebt& debt, const TScadenza& instalment, const QString& number,
                    const db::Value& paymentKind)
{
    // These names are both parameters of the SCADFOR insert and fields of the file, so a change
    // must suit the two. The number comes separately because the database takes its stored form
    // and the file takes it as given.
    return {{"DataDocumento", debt.invoice.date},
            {"NumeroDocumento", number},
            {"CodicePersona", debt.supplier},
            {"NumeroRata", instalment.NumeroRata},
            {"TotaleRate", debt.instalments.size()},
            {"DataScadenza", instalment.DataScadenza},
            {"CodicePagamento", debt.paymentCode},
            {"TipoPagamento", paymentKind},
            {"ImportoRata", instalment.ImportoRata},
            {"ImportoDocumento", debt.total},
            {"TipoDoc", debt.isCreditNote},
            {"EmessaRichiestaPagamento", 0},
            {"Pagato", 0},
            {"Raggruppato", 0}};
}

class DatabaseSchedule final : public SupplierSchedule {
public:
    explicit DatabaseSchedule(TTabXForm& session) : session_(session) {}

    int numberLength() const override { return 20; }

    bool add(const SupplierDebt& debt) override
    {
        // Other programs may have kept the apostrophes of the number.
        const DocumentKey stored{debt.invoice.date, text::storedForm(debt.invoice.number), debt.invoice.line};
        // Either spelling of the number is enough to refuse. The checks see committed rows, not
        // those still pending in the session's transaction.
        if (VerificaEsistenzaScadFor(session_, stored, debt.supplier) ||
            VerificaEsistenzaScadFor(session_, debt.invoice, debt.supplier))
            return false;

        // Read outside the try, so a failure here goes up as it is, while a failed insert becomes
        // ScheduleUnavailable.
        const db::Value paymentKind = session_.IBTransaction1.scalar(
            "select nullif(TIPOPAGAMENTO, '') from PAGAMENT where CODICE = :code",
            {{"code", debt.paymentCode}});
        try {
            insert(debt, stored.number, paymentKind);
        } catch (const Error& error) {
            throw ScheduleUnavailable("Errore interno durante la creazione delle scadenze:\r" +
                                      messageOf(error));
        }
        return true;
    }

    void commit() override { session_.IBTransaction1.commitRetaining(); }

private:
    void insert(const SupplierDebt& debt, const QString& number, const db::Value& paymentKind)
    {
        // The server draws the key from a generator, so several workstations can add at once, with
        // no need for the exclusive access that the file requires.
        db::Statement statement(session_.IBTransaction1, R"(
            insert into SCADFOR (
                CODICEINTERNO, IDDOCUMENTO, LINEADOCUMENTO, DATADOCUMENTO, NUMERODOCUMENTO, CODICEPERSONA,
                NUMERORATA, TOTALERATE, DATASCADENZA, CODICEPAGAMENTO, TIPOPAGAMENTO, IMPORTORATA,
                IMPORTODOCUMENTO, TIPODOC, EMESSARICHIESTAPAGAMENTO, PAGATO, RAGGRUPPATO, CONTABILIZZATO)
            values (
                gen_id(CODICEINTERNOSCADFORCOUNTER, 1), :id, :line, :DataDocumento, :NumeroDocumento,
                :CodicePersona, :NumeroRata, :TotaleRate, :DataScadenza, :CodicePagamento, :TipoPagamento,
                :ImportoRata, :ImportoDocumento, :TipoDoc, :EmessaRichiestaPagamento, :Pagato, :Raggruppato, 0))");
        for (const TScadenza& instalment : debt.instalments) {
            db::Params values = valuesOf(debt, instalment, number, paymentKind);
            // The file's records carry neither the invoice's ID nor its line, so these two are
            // added here and not in valuesOf.
            values.insert(values.end(), {{"id", debt.invoiceId}, {"line", debt.invoice.line}});
            statement.execute(values);
        }
    }

    TTabXForm& session_;
};

class FileSchedule final : public SupplierSchedule {
public:
    explicit FileSchedule(TTabXForm& session)
        : session_(session), schedule_(accountingFolder(session, "SCADFOR"), "SCADFOR.DB")
    {
        // New keys follow the highest one, so nobody else may add any meanwhile.
        schedule_.Exclusive = true;
    }

    int numberLength() const override { return 12; }

    bool add(const SupplierDebt& debt) override
    {
        // Comes before the schedule is opened, so a payments table that cannot be read fails
        // without taking the schedule from other users.
        const db::Value paymentKind = paymentKindOf(debt.paymentCode);
        open(schedule_);
        // Must precede the filter, which would hide the other documents' keys and make the
        // numbering start again from 1. If the highest key is 57, three instalments get 58, 59 and
        // 60.
        int key = highestKey();
        restrictToDocument(schedule_, debt.invoice.date, debt.invoice.number, debt.supplier);
        if (!schedule_.isEmpty())
            return false;

        schedule_.inBatch([&] {
            for (const TScadenza& instalment : debt.instalments) {
                db::Params values = valuesOf(debt, instalment, debt.invoice.number, paymentKind);
                values.push_back({"CodiceInterno", ++key});
                schedule_.appendRow(values);
            }
        });
        hasAdded_ = true;
        return true;
    }

    void commit() override
    {
        try {
            session_.IBTransaction1.commitRetaining();
        } catch (const Error&) {
            // When add has refused, the filter shows records that were there before; without this
            // test a failed commit would delete them.
            if (hasAdded_)
                removeAdded();
            throw;
        }
    }

private:
    static void open(db::TableFile& table)
    {
        try {
            table.open();
        } catch (const Error& error) {
            throw ScheduleUnavailable(
                text::format("Errore interno durante la connessione alla tabella \"%s\"\r%s",
                             files::join(table.DatabaseName, table.TableName), messageOf(error)));
        }
    }

    db::Value paymentKindOf(int paymentCode) const
    {
        db::TableFile payments(accountingFolder(session_, "INITAB/PAGAMENT"), "PAGAMENT.DB");
        open(payments);
        // A code that is not found gives null, and the instalments are still written.
        return payments.locate({{"Codice", paymentCode}}) ? payments.value("TipoPagamento") : db::null;
    }

    int highestKey()
    {
        // An empty file gives 0, so its first record gets key 1.
        int highest = 0;
        for (schedule_.first(); !schedule_.eof(); schedule_.next())
            highest = std::max(highest, schedule_.integer("CodiceInterno"));
        return highest;
    }

    /// The schedule is still restricted to the invoice, which had no records before.
    void removeAdded()
    {
        schedule_.inBatch([this] {
            // Going back to the first record after each removal empties the filtered view wherever
            // a removal leaves the cursor.
            for (schedule_.first(); !schedule_.isEmpty(); schedule_.first())
                schedule_.remove();
        });
    }

    TTabXForm& session_;
    db::TableFile schedule_;
    // Set once the whole batch is written; it tells commit that the records in view are its own to
    // remove.
    bool hasAdded_ = false;
};

} // namespace

std::unique_ptr<SupplierSchedule> SupplierSchedule::of(TTabXForm& session)
{
    // The choice is made at each call, so a schedule already created keeps its place if the
    // setting changes.
    if (session.isOn("ModoContabScad"))
        return std::make_unique<DatabaseSchedule>(session);
    return std::make_unique<FileSchedule>(session);
}

} // namespace torvi::instalments
