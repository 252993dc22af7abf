/*
 * Transfers what is still open on a customer order into a delivery note, within one database
 * transaction. Prepara loads both documents, refuses pairs that do not fit and settles the facts
 * the writing depends on: the order line's configuration, whether the note counts as fresh, and an
 * exemption VAT code if one is needed. Esegui then writes header, rows, order and stock
 * progressives, and commits only when all of them succeed. It works on the documents as Prepara
 * read them, so Prepara must have succeeded first.
 */
#include "workorders/station/Evasione.h"

#include "platform/firebird/Columns.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Rounding.h"
#include "warehouse/stock/RicalcolatoreProgressivi.h"

#include <QScopeGuard>

#include <cmath>
#include <span>

namespace torvi {
namespace {

// The column is read from both ORDC and DDT, so it must exist under the same name in each. The
// label is what the operator reads in the error.
struct Term {
    const char* column;
    const char* label;
};

// Compared only when the note is not fresh; a fresh one takes the order's payment and bank data
// instead.
constexpr Term commercialTerms[] = {{"CODICECLIENTE", "Cod. cli."},      {"CODICEPAGAMENTO", "Pagamento"},
                                    {"CODICEBANCA", "Cod. Banca"},       {"BANCA", "Banca"},
                                    {"CODICEBANCAABI", "ABI"},           {"CODICESPORTELLOCAB", "CAB"},
                                    {"NCONTOCORRENTE", "Conto corrente"}};
constexpr Term exemptionTerms[] = {{"GENERARENOTEESENZIONE", "Genera note esenzione"},
                                   {"PROTOCOLLOESAGENZIAENTRATE", "Protocollo agenzia entrate"},
                                   {"DATAPROTESAGENZIAENTRATE", "Data protocollo agenzia entrate"}};

// INFO3 is in none of the compared terms, so a difference there raises no error: a note that is
// not fresh keeps its own.
constexpr const char* alwaysCarried[] = {"CODICEPAGAMENTO",    "CODICEBANCA",    "BANCA", "CODICEBANCAABI",
                                         "CODICESPORTELLOCAB", "NCONTOCORRENTE", "INFO3"};
constexpr const char* transportColumns[] = {"TRASPORTOACURA", "VETTORE", "PORTO",
                                            "PESO",           "COLLI",   "ASPETTOBENI"};

constexpr int referenceLength = 50;

// An outer join, so that it starts from the order's own movements however large the tables are.
constexpr char selectOpenRows[] = R"(
    select R.CODICEARTICOLO, R.ESTENSIONECODICE, R.DESCRIZIONE, R.NUMERATA, R.UDM,
           M.QUANTITAORDINATA - (coalesce(M.QUANTITAEVASA, 0) + coalesce(M.QUANTITAANNULLATA, 0)) as APERTA,
           R.PREZZOUNITARIO, R.SCONTO, R.SCONTO2, R.SCONTO3, R.IMPORTO, R.PERCPROVVIGIONE, R.AGENTE,
           coalesce(R.CODIVA, (select CODIVAABITUALE from CLIENTI where CODICE = :customer)) as CODIVA,
           R.NOTE, R.SERIALE, R.UBICAZIONE, M.ID as RIFMOVORD,
           R.CODICECARTONE, R.SERIALECARTONE, R.SERIALECARTONEASSEGNATO
    from MOVORD M
    left join RIGHEORDC R on R.CODICEDOCUMENTO = M.RIFIDDOC and R.NRIGA = M.RIFNRIGADOC
    where M.RIFIDDOC = :orderId and M.RIFLINEADOC = :orderLine and R.NRIGA is not null
      and M.QUANTITAORDINATA - (coalesce(M.QUANTITAEVASA, 0) + coalesce(M.QUANTITAANNULLATA, 0)) > 0
    order by R.NRIGA)";
// The placeholders are the column names of selectOpenRows, whose rows are bound by name, so a
// column added here must be added there too. RIFMOVORD ties the row to its order movement, and
// RicalcolaProgressivi finds the articles through it.
constexpr char insertNoteRow[] = R"(
    insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, DESCRIZIONE, NUMERATA, UDM,
        QUANTITAINCIFRE, PREZZOUNITARIO, SCONTO, SCONTO2, SCONTO3, IMPORTO, PERCPROVVIGIONE, AGENTE, CODIVA,
        NOTE, SERIALE, UBICAZIONE, RIFMOVORD, CODICECARTONE, SERIALECARTONE, SERIALECARTONEASSEGNATO)
    values (:noteId, :NRIGA, :CODICEARTICOLO, :ESTENSIONECODICE, :DESCRIZIONE, :NUMERATA, :UDM,
        :APERTA, :PREZZOUNITARIO, :SCONTO, :SCONTO2, :SCONTO3, :IMPORTO, :PERCPROVVIGIONE, :AGENTE, :CODIVA,
        :NOTE, :SERIALE, :UBICAZIONE, :RIFMOVORD, :CODICECARTONE, :SERIALECARTONE, :SERIALECARTONEASSEGNATO))";

/// A term that only one of the two documents states is no difference.
QStringList differences(const db::Record& order, const db::Record& note, std::span<const Term> terms)
{
    QStringList found;
    for (const auto& [column, label] : terms) {
        // The comparison is on text: "30" against "60" is reported, "30" against an empty value is
        // not.
        const QString ordered = order.text(column), noted = note.text(column);
        if (!ordered.isEmpty() && !noted.isEmpty() && ordered != noted)
            found << text::format("%s:\r\tOrd. = \"%s\"\r\tDDT = \"%s\"", label, ordered, noted);
    }
    return found;
}

// Puts the step in front of the message, on a line of its own, and keeps the original error nested
// inside the new one. Exceptions not derived from Error pass through unchanged.
void explainingFailure(const QString& step, const std::function<void()>& work)
{
    try {
        work();
    } catch (const Error& error) {
        std::throw_with_nested(Error(step + u'\r' + messageOf(error)));
    }
}

} // namespace

// Adds the ids of both documents and the order's line to the caller's parameters. Each statement
// gets all three, even if it names fewer. Both documents must be loaded.
db::Params TEvasione::keys(db::Params more) const
{
    more.insert(more.end(), {{"orderId", order_->value("ID")},
                             {"orderLine", order_->value("LINEA")},
                             {"noteId", note_->value("ID")}});
    return more;
}

// Only reads. The order of the checks matters: ControllaCoerenza uses the freshness that
// VerificaDDTNuovo determines.
void TEvasione::Prepara(int orderId, int noteId)
{
    order_ = TransazioneEvasione.first("select * from ORDC where ID = :id", {{"id", orderId}});
    note_ = TransazioneEvasione.first("select * from DDT where ID = :id", {{"id", noteId}});
    if (!order_ || !note_)
        throw Error("Documento non trovato");
    ControllaOrdine();
    VerificaDDTNuovo();
    ControllaCoerenza();
}

// The rows go in before AggiornaOrdine, because selectOpenRows takes only movements with an open
// quantity: with 10 ordered and 4 fulfilled it yields a row of 6, but once the order is marked
// fulfilled it would yield none. The progressives come last, since their articles are found
// through the new rows.
void TEvasione::Esegui()
{
    // Covers every exit by exception, so a failure in a late step also undoes the header and rows
    // already written.
    const auto unlessCommitted = qScopeGuard([this] { TransazioneEvasione.rollback(); });
    AggiornaTestataDDT();
    explainingFailure("Errore durante il riversamento righe ordine nel DDT", [this] { InserisciRigheDDT(); });
    AggiornaOrdine();
    explainingFailure("Errore durante il ricalcolo progressivi", [this] { RicalcolaProgressivi(); });
    TransazioneEvasione.commit();
}

void TEvasione::ControllaOrdine()
{
    if (order_->integer("SCARICATO") == 0)
        throw Error("Ordine non impegnato (testata)");
    const db::Value open = TransazioneEvasione.scalar(
        R"(select sum(coalesce(QUANTITAORDINATA, 0) - coalesce(QUANTITAEVASA, 0) - coalesce(QUANTITAANNULLATA, 0))
           from MOVORD where RIFIDDOC = :orderId and RIFLINEADOC = :orderLine)",
        keys());
    // A tolerance rather than zero, since sums of doubles can leave a trace: 0.1 + 0.2 - 0.3 gives
    // about 5.5e-17.
    if (std::abs(open.number()) <= 1e-12)
        throw Error("Ordine non impegnato o già totalmente evaso (mov. ord.)");

    orderLine_ = TransazioneEvasione.first(
        "select LINEADESTINAZIONE, DISABILITARIPNOTEDAORDADDT, RIFINDOCDEST from LINEE where NOME = :orderLine",
        keys());
    if (!orderLine_)
        throw Error(text::format("Linea ordine \"%s\" non trovata", order_->text("LINEA")));
    // A line without a destination may go into any note line.
    const QString destination = orderLine_->text("LINEADESTINAZIONE");
    if (!destination.isEmpty() && destination != note_->text("LINEA"))
        throw Error(
            text::format("Linea ordine \"%s\" non configurata per essere riversata nella linea DDT \"%s\"",
                         order_->text("LINEA"), note_->text("LINEA")));
}

// Fresh means at most two rows and fewer than two distinct articles; count(distinct) ignores null
// codes. A reference row plus one article row is still fresh, two rows with different articles are
// not, nor are three rows of the same article.
void TEvasione::VerificaDDTNuovo()
{
    const auto counts = TransazioneEvasione.first(
        "select count(*) as RIGHE, count(distinct CODICEARTICOLO) as ARTICOLI from RIGHEDDT "
        "where CODICEDOCUMENTO = :noteId",
        keys());
    isFreshNote_ = counts->integer("RIGHE") <= 2 && counts->integer("ARTICOLI") < 2;
}

void TEvasione::ControllaCoerenza()
{
    QStringList found = isFreshNote_ ? QStringList() : differences(*order_, *note_, commercialTerms);
    // Cleared so that a code from an earlier Prepara cannot reach this order's rows.
    exemptionVatCode_.reset();
    if (!session_->isOn("EsDocPiuRecente")) {
        found += differences(*order_, *note_, exemptionTerms);
    } else if (order_->integer("GENERARENOTEESENZIONE") == 0 &&
               note_->integer("GENERARENOTEESENZIONE") == 1) {
        // Needed when the note is exempt and the order is not; AggiornaOrdine writes it to the
        // order's rows. A missing code stops the work here, before anything is written.
        exemptionVatCode_ = text::parseInteger(session_->ValoreTabX("CodiceIVAEsenzione"));
        if (!exemptionVatCode_)
            throw Error(
                "Codice IVA esenzione non configurato (nella pagina 1 delle inizializzazioni documenti)");
    }
    // Thrown at the end, so that the operator sees all the differences at once.
    if (!found.isEmpty())
        throw Error(found.join("\r\n"));
}

void TEvasione::AggiornaTestataDDT()
{
    db::Params values = {{"SPESETRASPORTO", SommaValori("SPESETRASPORTO")},
                         {"SPESEIMBALLO", SommaValori("SPESEIMBALLO")},
                         {"NOTE", NoteDaOrdine()}};
    const auto carry = [&](const char* column) { values.push_back({column, ValoreDaOrdine(column)}); };
    std::ranges::for_each(alwaysCarried, carry);
    if (session_->isOn("Info1OrdCSuDDT"))
        carry("INFO1");
    if (session_->isOn("PopolaTraspDDT"))
        std::ranges::for_each(transportColumns, carry);

    // The SET list is built from the carried columns alone; keys works on a copy, otherwise its
    // ids would be assigned as columns too.
    TransazioneEvasione.execute("update DDT set " + db::assignments(values) + " where ID = :noteId",
                                keys(values));
}

// The order's value wins if it has one and the note is fresh or has none. With order "A" and note
// "B", a fresh note gets "A" and another keeps "B". Only text goes through storedForm; other types
// are passed on as they are.
db::Value TEvasione::ValoreDaOrdine(const char* column) const
{
    if (order_->text(column).isEmpty() || !(isFreshNote_ || note_->text(column).isEmpty()))
        return note_->value(column);
    const db::Value value = order_->value(column);
    return value.as<QString>() ? text::storedForm(value.text()) : value;
}

// Charges accumulate, so a note that collects several orders carries the sum: 12.50 on the order
// and 3.20 on the note give 15.70.
double TEvasione::SommaValori(const char* column) const
{
    return roundHalfToEven(2, order_->number(column) + note_->number(column));
}

// Appends the order's notes below the note's own. The note's value is written back as it was when
// the order has none or its line disables the copy.
db::Value TEvasione::NoteDaOrdine() const
{
    const QString own = note_->text("NOTE"), added = text::storedForm(order_->text("NOTE"));
    if (orderLine_->integer("DISABILITARIPNOTEDAORDADDT") == 1 || added.isEmpty())
        return note_->value("NOTE");
    return own.isEmpty() ? added : QString(own + "\r\n" + added);
}

// Numbering continues after the highest existing row: if that is 4, the reference becomes row 5
// and the order's rows start at 6, or at 5 when the reference is excluded.
void TEvasione::InserisciRigheDDT()
{
    int lastRow =
        TransazioneEvasione.scalar("select max(NRIGA) from RIGHEDDT where CODICEDOCUMENTO = :noteId", keys())
            .integer();
    if (!session_->isOn("EscludiRifOrdInDDTFT")) {
        TransazioneEvasione.execute(
            "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, DESCRIZIONE) values (:noteId, :row, :reference)",
            keys({{"row", ++lastRow}, {"reference", TestoRiferimentoOrdine()}}));
    }
    db::Statement SQLInsRigaDDT(TransazioneEvasione, insertNoteRow);
    // The customer is the note's; its usual VAT code fills in for order rows that have none.
    for (const db::Row& row :
         TransazioneEvasione.all(selectOpenRows, keys({{"customer", note_->value("CODICECLIENTE")}}))) {
        SQLInsRigaDDT.execute(db::joined(row.asParams(), keys({{"NRIGA", ++lastRow}})));
    }
}

QString TEvasione::TestoRiferimentoOrdine() const
{
    QString reference = orderLine_->text("RIFINDOCDEST");
    if (reference.isEmpty())
        reference = "Rif.to a Ordine Numero NUMERODOC del DATADOC";
    reference.replace("NUMERODOC", order_->text("NDOCUMENTO"))
        .replace("DATADOC", text::date(order_->date("DATADOCUMENTO")));
    // Cut last, after the placeholders are filled. The default wording takes 28 characters itself,
    // which leaves 22 for number and date.
    return text::storedForm(reference).left(referenceLength);
}

void TEvasione::AggiornaOrdine()
{
    // Every statement is handed :vat, though only the one for the rows uses it.
    const auto update = [this](const QString& step, const QString& statement) {
        explainingFailure(step, [&] {
            TransazioneEvasione.execute(statement, keys({{"vat", exemptionVatCode_}}));
        });
    };
    update("Errore durante aggiornamento mov. ord.",
           "update MOVORD set QUANTITAEVASA = QUANTITAORDINATA "
           "where RIFIDDOC = :orderId and RIFLINEADOC = :orderLine");
    update("Errore durante aggiornamento ordine (testata)",
           "update ORDC set FATTURATO = 1 where ID = :orderId");
    if (exemptionVatCode_) {
        // Rows that already have a VAT code keep it, and rows without a positive quantity are left
        // alone.
        update("Errore durante aggiornamento ordine (righe)",
               "update RIGHEORDC set CODIVA = :vat "
               "where CODICEDOCUMENTO = :orderId and QUANTITAINCIFRE > 0 and CODIVA is null");
    }
}

// Runs in the same transaction, so it sees the rows and quantities just written, and a failure
// here undoes them. ControllaOrdine has already refused an order whose SCARICATO is 0.
void TEvasione::RicalcolaProgressivi()
{
    TRicalcolatoreProgressivi progressives(TransazioneEvasione, session_);
    progressives.SettaMagazzinoData(order_->integer("SCARICATO"), QDate::currentDate());
    // Limited to movements that have a row on this note, each pair of article and extension once.
    // The columns are read by position below, so their order in the select matters.
    const auto articles = TransazioneEvasione.all(
        R"(select distinct CODICEARTICOLO, ESTENSIONECODICEART from MOVORD M
           where RIFIDDOC = :orderId and RIFLINEADOC = :orderLine
             and exists (select 1 from RIGHEDDT where RIFMOVORD = M.ID and CODICEDOCUMENTO = :noteId))",
        keys());
    for (const db::Row& article : articles)
        progressives.AggiungiArticolo(article.text(0), article.text(1));
    progressives.Ricalcola(false);
}

} // namespace torvi
