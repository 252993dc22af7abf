/*
 * Recalculates the amounts of a document from its rows. Invoices are grouped by VAT code, combined
 * with the discounts and charges of the header, and laid out in a fixed number of slots; receipts
 * need only two sums, worked out by one of two methods. Both end in one update of the header,
 * which also handles commit, rollback and the message to the operator. The amount of an order is
 * only returned, and nothing is written for it.
 */
#include "documents/totals/Totals.h"

#include "documents/rows/Discounts.h"
#include "platform/firebird/Columns.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Database.h"
#include "session/helpers/Numbers.h"

#include <cmath>

namespace torvi::documents {
namespace {

// The slot's number is appended to the column names, from IMPONIBILE1 to IMPONIBILE5, so this must
// match the columns of the header.
constexpr int vatSlots = 5;

double cents(long double amount)
{
    return Arrotonda(2, amount);
}

/// The rows of one VAT code.
struct VatGroup {
    int code;
    double rate;
    QString description;
    double total;
    // Stays zero except in the one group that writeVatSlots chooses.
    double charges = 0;
};
using VatSummary = std::vector<VatGroup>;

/// The largest total first.
VatSummary vatSummary(db::Transaction& transaction, DocumentKind kind, int id, int decimals = 2)
{
    // The left join keeps rows whose code is not in CODIVA. Equal totals are ordered by code, so
    // that the same rows fill the same slots each time.
    const QString select =
        text::format("select R.CODIVA, V.ALIQUOTA, V.DESCRIZIONERIDOTTA, coalesce(sum(R.IMPORTO), 0) "
                     "from %s R left join CODIVA V on V.CODICE = R.CODIVA "
                     "where R.%s = :id and R.CODIVA is not null group by 1, 2, 3 order by 4 desc, 1",
                     tablesOf(kind).rows, tablesOf(kind).rowsKey);
    VatSummary summary;
    // The rate is rounded to two decimals whatever the caller asks for; the parameter affects only
    // the total.
    for (const db::Record& row : transaction.select(select, {{"id", id}}))
        summary.push_back(
            {row.integer(0), cents(row.number(1)), row.text(2), Arrotonda(decimals, row.number(3))});
    return summary;
}

/// The columns to write into one header.
struct HeaderUpdate {
    DocumentKind kind;
    int id;
    db::Params columns;
};

// An update that matches no header is a failure just like an error from the database, but only the
// error leaves a saved statement. The failure text is what the operator sees in both cases.
bool write(db::Transaction& transaction, const HeaderUpdate& update, bool commit, const QString& failure)
{
    const QString statement = text::format("update %s set %s where ID = :id", tablesOf(update.kind).header,
                                           db::assignments(update.columns));
    try {
        if (transaction.execute(statement, db::joined(update.columns, {{"id", update.id}})) > 0) {
            // Inside the try, so that an error in the commit is also rolled back and reported.
            if (commit)
                transaction.commitRetaining();
            return true;
        }
    } catch (const Error& error) {
        saveFailedStatement(error, "errore.sql");
    }
    // Without commit the transaction is left open as it is, with whatever the caller did before.
    if (commit)
        transaction.rollbackRetaining();
    ui::showError(failure);
    return false;
}

/// What an invoice's header adds to its rows, or takes from them.
struct InvoiceTerms {
    double discount = 0;
    double charges = 0;
    double outsideVat = 0;
    double withheld = 0;

    // The result is not rounded: 250 with a discount of 10 gives 225, and callers round it to
    // cents.
    double discounted(double amount) const { return amount - amount / 100 * discount; }
};

InvoiceTerms invoiceTerms(db::Transaction& transaction, DocumentKind kind, int id)
{
    // The two ARTICOLO15 columns are asked for only on a sale's header, and must be read only
    // there.
    const bool isSale = kind == DocumentKind::Invoice;
    const auto header = transaction.first(
        text::format(
            "select PERCSCONTO, SCONTO2, SPESEBANCARIE, SPESETRASPORTO, SPESEIMBALLO, RITACC, ENASARCO, "
            "ARROTONDAMENTO%s from %s where ID = :id",
            isSale ? ", ARTICOLO15A, ARTICOLO15B" : "", tablesOf(kind).header),
        {{"id", id}});
    // Zero terms do not hide a missing header: the update that follows finds no row and reports
    // the failure.
    if (!header)
        return {};
    // The two discounts become a single percentage. The amounts outside VAT are added after the
    // tax, and those withheld lower only what is to be paid.
    return {.discount = cascaded(header->number("PERCSCONTO"), header->number("SCONTO2")),
            .charges = header->number("SPESEBANCARIE") + header->number("SPESETRASPORTO") +
                       header->number("SPESEIMBALLO"),
            .outsideVat = header->number("ARROTONDAMENTO") +
                          (isSale ? header->number("ARTICOLO15A") - header->number("ARTICOLO15B") : 0),
            .withheld = header->number("RITACC") + header->number("ENASARCO")};
}

/// One of the header's five sets of VAT columns; all null when it is not needed.
struct VatSlot {
    db::Value taxable, code, rate, tax, exemption;
};

VatSlot slotOf(const VatGroup& group, const InvoiceTerms& terms)
{
    // The discount applies to the goods and not to the charges. A total of 100 with a discount of
    // 10 and charges of 5 gives 95, and at a rate of 22 the tax is 20.90.
    const double taxable = cents(cents(terms.discounted(group.total)) + group.charges);
    if (group.rate > 0)
        return {.taxable = taxable,
                .code = group.code,
                .rate = group.rate,
                .tax = cents(group.rate * taxable / 100)};
    // Without a positive rate, the rate and the tax stay null and the description is given as the
    // exemption, with its commas turned into dots.
    return {
        .taxable = taxable, .code = group.code, .exemption = QString(group.description).replace(u',', u'.')};
}

db::Params invoiceColumns(const VatSummary& summary, const InvoiceTerms& terms)
{
    db::Params columns;
    double goods = 0, taxable = 0, tax = 0;
    // All five slots are written even when fewer are used: the nulls clear what an earlier
    // calculation left there.
    for (int index = 0; index < vatSlots; ++index) {
        const bool isUsed = index < std::ssize(summary);
        const VatSlot slot = isUsed ? slotOf(summary[index], terms) : VatSlot();
        // Before discount and without charges, unlike the slot's taxable amount.
        goods += isUsed ? summary[index].total : 0;
        taxable += slot.taxable.number();
        tax += slot.tax.number();
        const QString number = QString::number(index + 1);
        columns.insert(columns.end(), {{"IMPONIBILE" + number, slot.taxable},
                                       {"CODIVA" + number, slot.code},
                                       {"PERCIVA" + number, slot.rate},
                                       {"IMPOSTA" + number, slot.tax},
                                       {"ESENZIONE" + number, slot.exemption}});
    }
    // Made from amounts already rounded in each slot, so that it agrees with the columns written
    // above.
    const double total = taxable + tax + terms.outsideVat;
    // With the single group of 100 from above, TOTALEMERCE is 100, NETTOMERCE 90, TOTALEIMPONIBILE
    // 95, TOTALEIVA 20.90 and TOTALEDOCUMENTO 115.90. If 20 is withheld, TOTNETTODAPAGARE is
    // 95.90.
    columns.insert(columns.end(), {{"TOTALEMERCE", cents(goods)},
                                   {"NETTOMERCE", cents(terms.discounted(goods))},
                                   {"TOTALEIMPONIBILE", cents(taxable)},
                                   {"TOTALEIVA", cents(tax)},
                                   {"TOTALEDOCUMENTO", cents(total)},
                                   {"TOTNETTODAPAGARE", cents(total - terms.withheld)}});
    return columns;
}

// The summary is a copy, since the charges are put into it. The position refers to its present
// order, so it must not be sorted again after the slot has been chosen.
bool writeVatSlots(db::Transaction& transaction, DocumentKind kind, int id, VatSummary summary,
                   qsizetype chargedSlot, bool commit)
{
    if (summary.size() > vatSlots) {
        ui::showError("Superato il numero massimo di codici IVA gestibili");
        return false;
    }
    const InvoiceTerms terms = invoiceTerms(transaction, kind, id);
    // Without groups the position is 0 or -1 and names no element, so it must not be used.
    if (!summary.empty())
        summary[chargedSlot].charges = terms.charges;
    return write(transaction, {kind, id, invoiceColumns(summary, terms)}, commit,
                 "Errore interno durante il calcolo degli imponibili e delle imposte");
}

struct ReceiptTotals {
    double taxable = 0;
    double withVat = 0;
};

ReceiptTotals receiptTotalsByPrice(db::Transaction& transaction, int id, int decimals)
{
    // The server cuts the quotient of fixed-point numbers short, so each is cast before it is divided.
    const QString select =
        "select R.IMPORTO, R.QUANTITAINCIFRE, R.PREZZOUNITARIO, cast(abs(coalesce(R.PREZZOUNITARIO, 0) "
        "* (1 - cast(coalesce(R.SCONTO, 0) as double precision) / 100) "
        "* (1 - cast(coalesce(R.SCONTO2, 0) as double precision) / 100) "
        "* (1 - cast(coalesce(R.SCONTO3, 0) as double precision) / 100) "
        "* (100 + coalesce(V.ALIQUOTA, 0)) / 100) as decimal(18, 6)) as PREZZOIVATO "
        "from RCORRISP R left join CODIVA V on V.CODICE = R.CODIVA "
        "where R.CODICEDOCUMENTO = :id and R.CODIVA is not null order by R.NRIGA";
    ReceiptTotals totals;
    for (const db::Record& row : transaction.select(select, {{"id", id}})) {
        // Rounding comes before the multiplication. With two decimals, 0.45 at 22 gives 0.549,
        // hence 0.55, and ten pieces cost 5.50; VAT on the total of 4.50 would give 5.49.
        const double price = Arrotonda(decimals, row.number("PREZZOIVATO"));
        const double amount = Arrotonda(decimals, row.number("QUANTITAINCIFRE") * price);
        // The select returns the price without its sign, so that a refund is rounded like a sale.
        // The sign comes back here: a price of -0.45 gives -5.50.
        totals.withVat += row.number("PREZZOUNITARIO") < 0 ? -amount : amount;
        totals.taxable += row.number("IMPORTO");
    }
    return totals;
}

ReceiptTotals receiptTotalsByCode(db::Transaction& transaction, int id)
{
    ReceiptTotals totals;
    // Four decimals are kept in each group, and the sums are rounded to cents only when they are
    // written.
    for (const VatGroup& group : vatSummary(transaction, DocumentKind::Receipt, id, 4)) {
        totals.taxable += group.total;
        // A rate that rounds to a negative whole number, such as -1, adds no tax, and the group
        // counts with its net total.
        totals.withVat +=
            group.total + (std::nearbyint(group.rate) >= 0 ? cents(group.rate * group.total / 100) : 0);
    }
    return totals;
}

} // namespace

bool writeInvoiceTotals(SessionCell session, db::Transaction& transaction, int id, bool commit)
{
    const VatSummary summary = vatSummary(transaction, DocumentKind::Invoice, id);
    // Of several groups with the highest rate the first is taken, which has the largest total.
    // With 1000 at 10 and 200 at 22, the charges go to the second slot when the setting is on, and
    // to the first when it is off.
    const auto charged = session->isOn("CriterioCodIVASpese")
                             ? std::ranges::max_element(summary, {}, &VatGroup::rate)
                             : summary.begin();
    return writeVatSlots(transaction, DocumentKind::Invoice, id, summary, charged - summary.begin(), commit);
}

bool writePurchaseInvoiceTotals(db::Transaction& transaction, int id, bool commit)
{
    constexpr int longestExemption = 12;
    VatSummary summary = vatSummary(transaction, DocumentKind::PurchaseInvoice, id);
    // Stable, so that groups with the same rate keep the larger total first. The last slot, which
    // takes the charges, therefore has the lowest rate.
    std::ranges::stable_sort(summary, std::greater(), &VatGroup::rate);
    for (VatGroup& group : summary)
        group.description.truncate(longestExemption);
    return writeVatSlots(transaction, DocumentKind::PurchaseInvoice, id, summary, std::ssize(summary) - 1,
                         commit);
}

bool writeReceiptTotals(SessionCell session, db::Transaction& transaction, int id, bool commit,
                        int priceDecimals)
{
    // The decimals matter only to the method by price.
    const ReceiptTotals totals = session->isOn("MetodoTotaliIvatiCorrisp")
                                     ? receiptTotalsByPrice(transaction, id, priceDecimals)
                                     : receiptTotalsByCode(transaction, id);
    const db::Params columns = {{"TOTALEIMPONIBILE", cents(totals.taxable)},
                                {"TOTALEIVATO", cents(totals.withVat)}};
    return write(transaction, {DocumentKind::Receipt, id, columns}, commit,
                 "Errore interno durante il calcolo dei totali");
}

double orderAmountToPay(db::Transaction& transaction, DocumentKind kind, int id)
{
    const DocumentTables& tables = tablesOf(kind);
    // Rows without a VAT code are kept here and count at rate 0. The highest rate comes first,
    // which the charges below rely on.
    const std::vector<db::Row> rates = transaction.all(
        text::format(
            "select coalesce(V.ALIQUOTA, 0) as ALIQUOTA, sum(R.IMPORTO) as TOTALE "
            "from %s R left join CODIVA V on V.CODICE = R.CODIVA where R.%s = :id group by 1 order by 1 desc",
            tables.rows, tables.rowsKey),
        {{"id", id}});
    const QString selectCharges =
        text::format("select coalesce(SPESETRASPORTO, 0) + coalesce(SPESEIMBALLO, 0) from %s where ID = :id",
                     tables.header);
    const double charges = transaction.scalar(selectCharges, {{"id", id}}).number();

    const auto withVat = [](double amount, double rate) { return amount + amount / 100 * rate; };
    // Charges of 10 with rows of 100 at 22 and 50 at 10 give 12.20 + 122 + 55 = 189.20. An order
    // without rows pays its charges without VAT. Rounding happens once, at the end.
    double total = withVat(charges, rates.empty() ? 0 : rates.front().number("ALIQUOTA"));
    for (const db::Row& rate : rates)
        total += withVat(rate.number("TOTALE"), rate.number("ALIQUOTA"));
    return cents(total);
}

} // namespace torvi::documents
