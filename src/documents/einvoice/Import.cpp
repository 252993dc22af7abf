/*
 * Stores a received electronic invoice as a purchase invoice, in one run on the session's
 * transaction. The header goes in first, then the supplier's withholding kind, the rows, the
 * totals and finally the instalments. Received values pass through small converters that shorten
 * texts and turn empty or negligible ones into null. A single commit at the end keeps everything,
 * and leaving the run earlier undoes it. Messages to the operator are shown only after the run has
 * ended.
 */
#include "documents/einvoice/Import.h"

#include "documents/Amounts.h"
#include "documents/einvoice/Texts.h"
#include "documents/instalments/SupplierSchedule.h"
#include "documents/totals/Totals.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/windows/Notices.h"

#include <QScopeGuard>

#include <cmath>

namespace torvi::fte {
namespace {

constexpr int articleCodeLength = 20;
constexpr int descriptionLength = 50;
constexpr int unitLength = 4;
/// A received quantity or price may have seven decimals.
constexpr double negligibleFigure = 0.0000009;

db::Value storedText(const QString& value)
{
    return db::nullIfEmpty(text::storedForm(value));
}

db::Value unlessNegligible(double value, double negligible = negligibleFigure)
{
    return std::abs(value) <= negligible ? db::null : value;
}

// Unlike the converter above, this one has no absolute value: a negative figure becomes null too,
// while 0.01 itself is kept.
db::Value withholding(double value)
{
    return value < 0.01 ? db::null : value;
}

db::Value vatCode(int code)
{
    return code == noVatCode ? db::null : code;
}

/// Names the step in the error of a write.
void attempt(const char* failure, const std::function<void()>& write)
{
    try {
        write();
    } catch (const Error& error) {
        throw Error(text::format("%s\r%s", failure, messageOf(error)));
    }
}

struct PurchaseRow {
    db::Value article, description, unit, quantity, price, discount1, discount2, discount3, amount, vatCode,
        account;
};

// The description comes separately because the caller may have cut it into pieces, of which this
// row takes the first. The account stays unset here and is filled in only for the stamp duty line.
PurchaseRow rowOf(const TFTE_Riga& line, const QString& description)
{
    const db::Value price = unlessNegligible(line.PrezzoUnitario);
    const db::Value quantity = unlessNegligible(line.Quantita);
    return {.article = storedText(line.CodiceValore.left(articleCodeLength)),
            .description = storedText(description),
            .unit = storedText(line.UnitaMisura.left(unitLength)),
            .quantity = quantity.isNull() && !price.isNull() ? 1 : quantity,
            .price = price,
            .discount1 = unlessNegligible(line.Sconto1, negligibleAmount),
            .discount2 = unlessNegligible(line.Sconto2, negligibleAmount),
            .discount3 = unlessNegligible(line.Sconto3, negligibleAmount),
            .amount = unlessNegligible(line.PrezzoTotale),
            .vatCode = vatCode(line.CodiceIVA)};
}

// Numbers the rows of one invoice from 1 as they are written. The document's lines, the
// continuations of their descriptions and the contribution must all go through the same writer, or
// their numbers would start again and collide.
class RowWriter {
public:
    RowWriter(db::Transaction& transaction, int invoiceId)
        : invoiceId_(invoiceId), insert_(transaction, R"(
            insert into RIGHEFATTURECAR (CODICEFATTURA, NRIGA, CODICEARTICOLO, DESCRIZIONE, UDM, QUANTITA,
                                         PREZZOUNITARIO, SCONTO, SCONTO2, SCONTO3, IMPORTO, CODIVA, CONTO)
            values (:id, :number, :article, :description, :unit, :quantity,
                    :price, :discount1, :discount2, :discount3, :amount, :vat, :account))")
    {
    }

    void write(const PurchaseRow& row)
    {
        insert_.execute({{"id", invoiceId_},
                         {"number", ++written_},
                         {"article", row.article},
                         {"description", row.description},
                         {"unit", row.unit},
                         {"quantity", row.quantity},
                         {"price", row.price},
                         {"discount1", row.discount1},
                         {"discount2", row.discount2},
                         {"discount3", row.discount3},
                         {"amount", row.amount},
                         {"vat", row.vatCode},
                         {"account", row.account}});
    }

private:
    int invoiceId_;
    int written_ = 0;
    db::Statement insert_;
};

void showInstalmentAnomaly()
{
    TErroreCorvanForm notice;
    notice.setText("ATTENZIONE ANOMALIA. ESISTONO SCADENZE GIA´ ABBINATE ALLA FATTURA NON CREATE ADESSO\r"
                   "CONTROLLARE E GESTIRE MANUALMENTE");
    notice.showModal();
}

// Holds the state of a single import and is meant for one call of `run`. It keeps references to
// the session and the document, so both must outlive it.
class Import {
public:
    Import(TTabXForm& session, const TFTE_Documento& document, const QString& line, const QString& supplier,
           const QString& documentType)
        : session_(session), document_(document), line_(line), supplier_(supplier),
          documentType_(documentType)
    {
    }

    // Without an `id` nothing was stored. `hadInstalments` can be true only together with an `id`.
    struct Outcome {
        std::optional<int> id;
        bool hadInstalments = false;
    };

    Outcome run()
    {
        // Covers every way out: an exception as well as the early return when the totals fail.
        // After the commit at the end there is nothing left for it to undo.
        const auto undoWhatIsNotCommitted = qScopeGuard([this] { transaction_.rollbackRetaining(); });
        // Read before the header is inserted, which stores it. Null means that the supplier has no
        // payment code, and then no instalments are made.
        paymentCode_ = transaction_.scalar("select CODICEPAGAMENTO from FORNITO where CODICE = :supplier",
                                           {{"supplier", supplier_}});
        // The ID is needed before the first insert, since the header, the rows, the totals and the
        // debt all refer to it.
        id_ = session_.ValoreGeneratore("IDFATTURECARCOUNTER").integer();

        attempt("Errore interno durante la creazione della testata:", [this] { insertHeader(); });
        attempt("Errore interno durante l'aggiornamento dell'anagrafica fornitore:",
                [this] { updateSupplier(); });
        RowWriter rows(transaction_, id_);
        attempt("Errore interno durante la creazione delle righe:", [&] { insertLines(rows); });
        attempt("Errore interno durante la creazione della riga relativa alla cassa previdenziale:",
                [&] { insertContribution(rows); });
        // The totals come after the last row, the contribution's included, and before the
        // instalments and the commit.
        if (!documents::writePurchaseInvoiceTotals(transaction_, id_, false))
            return {};

        const bool wantsInstalments = !paymentCode_.isNull() && !session_.isOn("FTE_DisabilitaGenScad");
        // `add` runs only when instalments are wanted, so `debt` can rely on a payment code that
        // is not null. Its false result means that instalments were already there, which does not
        // stop the import.
        const bool hadInstalments = wantsInstalments && !schedule_->add(debt());
        // Needed even when no instalment was added, because this is also what makes the header,
        // rows and totals permanent.
        schedule_->commit();
        return {id_, hadInstalments};
    }

private:
    /// A long number keeps its end, which is what tells one invoice from the next.
    QString number() const { return document_.Numero.right(schedule_->numberLength()); }

    // The texts of the pension fund become null when empty, but its amounts and rates are stored
    // as they are, zero included. The withholding figures differ: below 0.01 they become null.
    void insertHeader()
    {
        constexpr char anomalyNote[] =
            "ANOMALIA SCADENZE: ACQUISIZIONE CON DISCREPANZA TIPO PAGAMENTO TRA FATTURA ELETTRONICA E PAGAMENTO IN ANAGRAFICA FORNITORE";
        transaction_.execute(
            R"(
            insert into FATTURECAR (
                ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPODOCUMENTO, CODICEFORNITORE, PAGAMENTO, NOTE,
                TIPOCASSAPREV, ALCASSAPREV, IMPORTOCONTRIBUTOCASSAPREV, IMPONIBILECASSAPREV, ALIQUOTAIVACASSAPREV,
                NATURAIVACASSAPREV, CODICEIVACASSAPREV, RITENUTACASSAPREV, RIFAMMINISTRAZIONECASSAPREV,
                PERCRITACC, RITACC, CAUSALEPAG_RITACC)
            values (
                :id, :line, :date, :number, :type, :supplier, :payment, :note,
                :fund, :fundRate, :contribution, :fundTaxable, :fundVatRate,
                :fundNature, :fundVatCode, :fundWithheld, :fundReference,
                :withholdingRate, :withholding, :withholdingReason))",
            {{"id", id_},
             {"line", line_},
             {"date", document_.Data},
             {"number", number()},
             {"type", documentType_},
             {"supplier", supplier_},
             {"payment", paymentCode_},
             {"note", document_.AnomaliaScadenze ? db::Value(anomalyNote) : db::null},
             {"fund", db::nullIfEmpty(CodificaTipoCassa(document_.TipoCassa))},
             {"fundRate", document_.AlCassa},
             {"contribution", document_.ImportoContributoCassa},
             {"fundTaxable", document_.ImponibileCassa},
             {"fundVatRate", document_.AliquotaIVACassa},
             {"fundNature", db::nullIfEmpty(CodificaNatura(document_.NaturaCassa))},
             {"fundVatCode", vatCode(document_.CodiceIVACassa)},
             {"fundWithheld", document_.RitenutaCassa},
             {"fundReference", storedText(document_.RiferimentoAmministrazioneCassa)},
             {"withholdingRate", withholding(document_.AliquotaRitenuta)},
             {"withholding", withholding(document_.ImportoRitenuta)},
             {"withholdingReason", db::nullIfEmpty(CodificaCausalePagamento(document_.CausalePagamento))}});
    }

    void updateSupplier()
    {
        // A document without withholding leaves the kind already stored for the supplier as it is,
        // rather than clearing it.
        if (document_.TipoRitenuta != WithholdingKind::None) {
            transaction_.execute(
                "update FORNITO set TIPOPERSONA_RITACC = :kind where CODICE = :supplier",
                {{"kind", CodificaTipoRitenuta(document_.TipoRitenuta)}, {"supplier", supplier_}});
        }
    }

    /// The line with which the supplier charges the stamp duty back, or null.
    const TFTE_Riga* stampLine() const
    {
        // A setting that is empty or is not a number counts as 0, which switches the recognition
        // off.
        const double duty = text::parseNumber(session_.ValoreTabX("ValBolli")).value_or(0);
        if (!document_.BolloVirtuale || duty <= 0 || !session_.isOn("FTE_RiconosciN1Bollo"))
            return nullptr;
        // The first line of nature N1 whose total equals the duty exactly is taken: with a duty of
        // 2, a line of 2.00 matches and one of 2.01 does not.
        const auto found = std::ranges::find_if(document_.Righe, [duty](const TFTE_Riga& line) {
            return line.Natura == VatNature::N1 && line.PrezzoTotale == duty;
        });
        return found == document_.Righe.end() ? nullptr : &*found;
    }

    void insertLines(RowWriter& rows) const
    {
        const TFTE_Riga* const stamp = stampLine();
        for (const TFTE_Riga& line : document_.Righe) {
            // A short description skips the splitting, and so does an empty one, for which
            // `DividiTesto` would return no pieces at all. The list therefore has a first piece to
            // take below.
            QStringList pieces = line.Descrizione.size() <= descriptionLength
                                     ? QStringList(line.Descrizione)
                                     : DividiTesto(line.Descrizione, descriptionLength);
            PurchaseRow row = rowOf(line, pieces.takeFirst());
            // Compares addresses, not contents, so a second line with the same nature and amount
            // does not get the stamp account. This holds because the loop goes over references to
            // the document's own lines.
            if (&line == stamp)
                row.account = db::nullIfEmpty(session_.ValoreTabX("FTE_ContoBollo"));
            rows.write(row);
            // The other pieces follow as rows with a description only. A line cut into three
            // pieces as the first of the document fills rows 1, 2 and 3, with the amount on row 1
            // alone, so the sum is not affected.
            for (const QString& piece : pieces)
                rows.write({.description = storedText(piece)});
        }
    }

    void insertContribution(RowWriter& rows) const
    {
        // A negative contribution is skipped as well, since the comparison is not on the
        // magnitude.
        const double amount = document_.ImportoContributoCassa;
        if (amount <= negligibleAmount)
            return;
        const db::Value code = db::nullIfEmpty(session_.ValoreTabX("FTE_CodArtCassaPrev"));
        // Without a configured article the code is null, which equals nothing in SQL, so no record
        // is found and the fixed description below is used.
        const auto article =
            transaction_.first("select DESCRIZIONE1 from ANAMAG where CODICE = :code", {{"code", code}});
        rows.write({.article = code,
                    .description = article ? article->value(0) : "Contributo cassa previdenziale",
                    .quantity = 1,
                    .price = amount,
                    .amount = amount,
                    .vatCode = vatCode(document_.CodiceIVACassa)});
    }

    // The total is the one stated in the document, not the sum of the rows just written. The
    // number is shortened by the same method as in the header, so the debt and the invoice carry
    // the same one.
    instalments::SupplierDebt debt() const
    {
        // Whether this is a credit note depends on the mark stored for the document type, not on
        // the name of the type.
        const db::Value mark = transaction_.scalar(
            "select FATTURANOTACREDITO from TIPIDOC where TIPODOCUMENTO = :type", {{"type", documentType_}});
        return {.invoiceId = id_,
                .invoice = {document_.Data, number(), line_},
                .supplier = supplier_,
                .paymentCode = paymentCode_.integer(),
                .total = document_.ImportoTotaleDocumento,
                .isCreditNote = kindOfDocumentType(mark.text()) == Kind::TD04,
                .instalments = document_.Scadenze};
    }

    // The session must stay declared before the transaction and the schedule, whose initialisers
    // use it; members are initialised in the order of their declaration.
    TTabXForm& session_;
    const TFTE_Documento& document_;
    const QString line_, supplier_, documentType_;
    db::Transaction& transaction_ = session_.IBTransaction1;
    const std::unique_ptr<instalments::SupplierSchedule> schedule_ =
        instalments::SupplierSchedule::of(session_);
    db::Value paymentCode_;
    int id_ = 0;
};

} // namespace

std::optional<int> ImportFTE(TTabXForm& session, const TFTE_Documento& document, const QString& supplier,
                             const QString& documentType)
{
    const QString line = session.ValoreTabX("FTE_LineaImport");
    if (line.isEmpty() || supplier.isEmpty())
        return std::nullopt;

    // These notices wait for the operator, so they come once the import has let go of its locks.
    try {
        // The `Import` is a temporary, destroyed at the end of this statement and thus before a
        // notice opens.
        const Import::Outcome outcome = Import(session, document, line, supplier, documentType).run();
        if (outcome.hadInstalments)
            showInstalmentAnomaly();
        return outcome.id;
    } catch (const instalments::ScheduleUnavailable& error) {
        // By now the stack has unwound, so the guard in `run` has already rolled back and the
        // message holds up no transaction of the import.
        ui::showError(messageOf(error));
        return std::nullopt;
    }
}

} // namespace torvi::fte
