/*
 * Builds journal movements from a reason, reads stored ones back, and sums movements to see
 * whether debits and credits meet. For a reason, the party's accounts and the VAT code are looked
 * up, the reason's rows become movements according to their kind of amount, and the party's own
 * movement is then inserted at its place. A movement carries either a total or a VAT code with
 * taxable amount and tax, and `square` adds up the two sorts differently. The queries here only
 * read.
 */
#include "warehouse/accounting/Journal.h"

#include "platform/firebird/Transaction.h"
#include "session/helpers/Numbers.h"
#include "warehouse/accounting/Accounts.h"

#include <cmath>

namespace torvi::accounting {
namespace {

// The VAT on one taxable amount; `deductible` and `nonDeductible` are the two parts of `amount`.
struct Vat {
    QString code;
    QString description;
    double rate = 0;
    double amount = 0;
    double deductible = 0;
    double nonDeductible = 0;
};

std::optional<Vat> vatOf(db::Transaction& transaction, const QString& code, double taxable)
{
    const auto row = transaction.first(
        "select ALIQUOTA, PERCINDETRAIBILITA, DESCRIZIONERIDOTTA from CODIVA where CODICE = :code",
        {{"code", code}});
    if (!row)
        return std::nullopt;
    // Taxable 1000 at 22 % with 40 % not deductible gives 220, split into 132 deductible and 88
    // not. The two parts are taken from the amount that `Arrotonda` returns and are not passed
    // through it themselves, so they can hold fractions of a cent.
    const double amount = Arrotonda(2, row->number("ALIQUOTA") * taxable / 100);
    const double lost = row->number("PERCINDETRAIBILITA");
    return Vat{code,   row->text("DESCRIZIONERIDOTTA"), row->number("ALIQUOTA"),
               amount, (100 - lost) * amount / 100,     amount / 100 * lost};
}

std::optional<db::Row> partyAccounts(db::Transaction& transaction, PartyKind kind, const QString& code)
{
    // A missing party or code skips the query, and the caller cannot tell this from a code that
    // has no row.
    if (kind == PartyKind::None || code.isEmpty())
        return std::nullopt;
    // Any kind other than `Customer` that gets this far reads FORNITO. The table name is one of
    // two literals, while the code is bound as a parameter.
    const QString table = kind == PartyKind::Customer ? "CLIENTI" : "FORNITO";
    return transaction.first("select CONTO, CONTROPARTITAABITUALE from " + table + " where CODICE = :code",
                             {{"code", code}});
}

TPNotaMov movementOn(db::Connection& database, const QString& account, const QString& side, double total)
{
    // An empty account is not looked up; the movement still gets its side and total.
    const DecodedAccount decoded = account.isEmpty() ? DecodedAccount() : decodeAccount(database, account);
    return {.Conto = decoded.code,
            .DescrizioneConto = decoded.description,
            .Segno = side,
            .ImportoTotale = total};
}

QString oppositeOf(const QString& side)
{
    // A side that is neither "D" nor "A" has no opposite and gives an empty text.
    return side == u"D" ? "A" : side == u"A" ? "D" : "";
}

double counterAmount(CounterEntry entry, DocumentAmounts amounts)
{
    return entry == CounterEntry::Taxable ? amounts.taxable
           : entry == CounterEntry::Total ? amounts.total
                                          : 0;
}

double totalOf(AmountKind kind, DocumentAmounts amounts, const std::optional<Vat>& vat)
{
    switch (kind) {
    case AmountKind::Taxable:
        return amounts.taxable;
    case AmountKind::Total:
        return amounts.total;
    case AmountKind::FirstHalfOfCost:
    case AmountKind::SecondHalfOfCost:
        // With taxable 1000 and 88 of non-deductible VAT each half is 500 + 44 = 544, and both
        // together make the 1088 of `Cost`. Without VAT data these kinds give 0, not the taxable
        // amount alone.
        return vat ? amounts.taxable / 2 + vat->nonDeductible / 2 : 0;
    case AmountKind::DeductibleVat:
        return vat ? vat->deductible : 0;
    case AmountKind::Cost:
        return vat ? amounts.taxable + vat->nonDeductible : 0;
    case AmountKind::TotalLessTaxable:
        return amounts.total - amounts.taxable;
    default:
        // `Typed` and `ComputedVatRow` end here: the first gets its amount in
        // `appendPlainMovements`, the second carries taxable amount and tax in place of a total.
        return 0;
    }
}

TPNotaMov rowMovement(db::Connection& database, const TCausale::Row& row, DocumentAmounts amounts,
                      const std::optional<Vat>& vat)
{
    TPNotaMov movement = movementOn(database, row.Conto, row.Segno, totalOf(row.TipoImporto, amounts, vat));
    if (!isVatRow(row.TipoImporto))
        return movement;
    // A VAT row shows the description of its VAT code, not of its account, and has neither when
    // the code was not found.
    movement.DescrizioneConto.clear();
    if (!vat)
        return movement;
    movement.CodiceIva = vat->code;
    movement.DescrizioneIva = vat->description;
    movement.Aliquota = vat->rate;
    // Other VAT rows get the code, description and rate, but keep 0 as taxable amount and tax.
    if (row.TipoImporto == AmountKind::ComputedVatRow) {
        movement.Imponibile = amounts.taxable;
        movement.Imposta = vat->amount;
    }
    return movement;
}

TPNotaMov storedMovement(const db::Record& row)
{
    TPNotaMov movement{.Conto = row.text("CONTO"),
                       .Segno = row.text("DAREAVERE"),
                       .DescrizioneSupplementare = row.text("DESCRIZIONESUPPLEMENTARE")};
    // KNOWN_ACCOUNT and KNOWN_VAT are null when the joined table has no row for the code. The
    // movement is still returned, with a fixed text as its description.
    if (row.integer("CODICEIVA") == 0) {
        movement.DescrizioneConto =
            row.isNull("KNOWN_ACCOUNT") ? "CONTO NON RICONOSCIUTO" : row.text("DESCRIZIONE");
        movement.ImportoTotale = row.number("IMPORTOTOTALE");
    } else {
        movement.CodiceIva = row.text("CODICEIVA");
        movement.DescrizioneIva = row.isNull("KNOWN_VAT") ? "SCONOSCIUTA" : row.text("DESCRIZIONERIDOTTA");
        movement.Aliquota = row.number("ALIQUOTA");
        movement.Imposta = row.number("IMPOSTA");
        movement.Imponibile = row.number("IMPONIBILE");
    }
    return movement;
}

} // namespace

TMovimenti movementsFromReason(db::Connection& database, const TCausale& reason, const QString& partyCode,
                               DocumentAmounts amounts)
{
    if (reason.Codice.isEmpty())
        return {};
    db::Transaction transaction(database, db::mask::serverDefault);
    TMovimenti movements;

    const auto party = partyAccounts(transaction, reason.CliFor, partyCode);
    const bool hasAccount = party && !party->text("CONTO").isEmpty();
    const bool hasCounterEntry = hasAccount && reason.MovimentaCPartita > CounterEntry::None &&
                                 !party->text("CONTROPARTITAABITUALE").isEmpty();
    if (hasCounterEntry)
        movements.push_back(movementOn(database, party->text("CONTROPARTITAABITUALE"),
                                       oppositeOf(reason.DACliFor),
                                       counterAmount(reason.MovimentaCPartita, amounts)));

    const auto vat = vatOf(transaction, reason.IvaAutomazioni, amounts.taxable);
    for (const TCausale::Row& row : reason.Conti) {
        // This is a range over the enumerators, so their declared order decides which rows take
        // part. A kind added outside the range is skipped.
        if (row.TipoImporto > AmountKind::None && row.TipoImporto <= AmountKind::TotalLessTaxable)
            movements.push_back(rowMovement(database, row, amounts, vat));
    }

    // The party's movement is the first when the reason says so, else follows its counter-entry, else is the
    // last.
    if (party) {
        // Worked out after the rows are appended, because growth of the vector would invalidate
        // the iterator. `begin() + 1` exists because the counter-entry was pushed first. A party
        // without an account cannot have a counter-entry, so its movement goes last, with no
        // account to show.
        const auto place = hasAccount && reason.CliForMovPrincipale ? movements.begin()
                           : hasCounterEntry                        ? movements.begin() + 1
                                                                    : movements.end();
        movements.insert(place, movementOn(database, party->text("CONTO"), reason.DACliFor, amounts.total));
    }
    return movements;
}

void appendPlainMovements(TMovimenti& movements, const TCausale& reason, DocumentAmounts amounts,
                          double typed)
{
    // `std::exchange` hands the typed amount over once and leaves 0: 50 typed for a reason with
    // two typed rows gives 50 and 0. With a counter-entry both get 0.
    double unassigned = reason.MovimentaCPartita == CounterEntry::None ? typed : 0;
    for (const TCausale::Row& row : reason.Conti) {
        if (row.TipoImporto == AmountKind::Typed)
            movements.push_back(
                {.Conto = row.Conto, .Segno = row.Segno, .ImportoTotale = std::exchange(unassigned, 0)});
        else if (row.TipoImporto == AmountKind::Taxable || row.TipoImporto == AmountKind::Total)
            movements.push_back({.Conto = row.Conto,
                                 .Segno = row.Segno,
                                 .ImportoTotale = totalOf(row.TipoImporto, amounts, {})});
    }
}

TMovimenti storedMovements(db::Connection& database, int registration)
{
    db::Transaction transaction(database, db::mask::serverDefault);
    TMovimenti movements;
    // Left joins keep the movements whose account or VAT code is not in its table; an inner join
    // would drop them from the registration.
    for (
        const db::Record& row : transaction.select(
            "select M.*, C.CODICE as KNOWN_ACCOUNT, C.DESCRIZIONE, I.CODICE as KNOWN_VAT, I.DESCRIZIONERIDOTTA, I.ALIQUOTA "
            "from PNOTAMOV M left join PCONTI C on C.CODICE = M.CONTO left join CODIVA I on I.CODICE = M.CODICEIVA "
            "where M.CODICEREGISTRAZIONE = :registration order by M.NRIGA",
            {{"registration", registration}}))
        movements.push_back(storedMovement(row));
    return movements;
}

TQuadratura square(const TMovimenti& movements)
{
    constexpr double dust = 0.000001;
    TQuadratura sums;
    for (const TPNotaMov& movement : movements) {
        const double sign = movement.Segno == u"D" ? 1 : -1;
        if (movement.CodiceIva.isEmpty()) {
            sums.withoutVat += sign * movement.ImportoTotale;
        } else {
            // The taxable amount counts only in this sum, which has no part in the difference.
            sums.vatMovements += sign * (movement.Imponibile + movement.Imposta);
            sums.vatOnAccounts += movement.Conto.isEmpty() ? 0 : sign * movement.Imposta;
        }
    }
    // Debit 1000, credit 1220 and a debit VAT movement of 220 with an account give -220 + 220 = 0.
    // If that VAT movement has no account, the difference is -220 and the side "D". Sums of
    // doubles can miss 0 by a tiny remainder, which `dust` absorbs.
    if (const double difference = sums.withoutVat + sums.vatOnAccounts; std::abs(difference) >= dust) {
        sums.difference = difference;
        sums.side = difference > 0 ? "A" : "D";
    }
    return sums;
}

} // namespace torvi::accounting
