/*
 * Totals an account's debit and credit movements between two dates and derives the balance from
 * them. balanceSinceLastClosing joins the pieces: it finds the last closing, totals what came
 * after it and reduces the result to one amount with its column.
 */
#include "warehouse/accounting/Balances.h"

#include <cmath>

namespace torvi {
namespace {

// A movement whose VAT code is found in CODIVA counts with its tax, any other with its total; the
// left join keeps the latter in the sum. Amounts are rounded to two decimals before they are
// added, and both dates are included.
constexpr char accountTotals[] = R"(
    select sum(iif(DAREAVERE = 'D', AMOUNT, 0)) as TOT_DARE, sum(iif(DAREAVERE = 'A', AMOUNT, 0)) as TOT_AVERE
    from (select M.DAREAVERE, cast(iif(I.CODICE is null, M.IMPORTOTOTALE, M.IMPOSTA) as decimal(18, 2)) as AMOUNT
          from PNOTAMOV M
          join PNOTA R on R.CODICEINTERNO = M.CODICEREGISTRAZIONE
          left join CODIVA I on I.CODICE = M.CODICEIVA
          where M.CONTO = :CONTO and R.DATAREGISTRAZIONE between :DATAINIZIO and :DATAFINE))";

// The tolerance keeps floating-point residue from passing for a balance. Totals of 100 and 40 give
// 60 one way and 0 the other, so at most one of the two balances is not zero.
double excessOf(double total, double other)
{
    return total - other > 1e-12 * std::min(std::abs(total), std::abs(other)) ? total - other : 0;
}

} // namespace

TCalcoloProgrPConti::TCalcoloProgrPConti(db::Connection& database)
    : transaction_(database, db::mask::serverDefault), totals_(transaction_, accountTotals)
{
}

TProgrPConti TCalcoloProgrPConti::CalcolaProgressivi(const QString& account, QDate first, QDate last)
{
    transaction_.restart();
    const auto row = totals_.first({{"CONTO", account},
                                    {"DATAINIZIO", DataValida(first) ? first : QDate(1900, 1, 1)},
                                    {"DATAFINE", DataValida(last) ? last : QDate(2100, 12, 31)}});
    // An aggregate without grouping returns a row even when no movement matches, so the row is not
    // tested.
    const double debit = row->number("TOT_DARE"), credit = row->number("TOT_AVERE");
    return {account, debit, credit, excessOf(debit, credit), excessOf(credit, debit)};
}

namespace accounting {

TChiusuraApertura lastClosing(db::Connection& database, QDate before)
{
    // The comparison is strict, so a closing on the given day itself is passed over.
    const QString limit = DataValida(before) ? "DATACHIUSURA < :before" : "DATACHIUSURA is not null";
    const auto row = db::Transaction(database, db::mask::serverDefault)
                         .first("select first 1 DATACHIUSURA, DATAAPERTURA from LOGCHIUAPECONT where " +
                                    limit + " order by DATACHIUSURA desc",
                                {{"before", before}});
    if (!row)
        return {};
    return {row->date("DATACHIUSURA"), row->isNull("DATAAPERTURA") ? noDate : row->date("DATAAPERTURA")};
}

Balance balanceSinceLastClosing(SessionCell session, const QString& account)
{
    const QDate closing = lastClosing(session->IBDatabase1, noDate).closing;
    // After a closing on 31 December the count starts on 1 January. Without a closing the invalid
    // date opens the range from 1900.
    const TProgrPConti totals =
        TCalcoloProgrPConti(session->IBDatabase1)
            .CalcolaProgressivi(account, DataValida(closing) ? closing.addDays(1) : noDate);
    const double amount = totals.debitBalance + totals.creditBalance;
    if (amount == 0)
        return {};
    // With the setting on, a debit balance gives "D" and a credit balance "A"; with it off, the
    // letters are swapped.
    return {amount, (totals.debitBalance > 0) == session->isOn("ColonnaRiportoSaldo") ? "D" : "A"};
}

} // namespace accounting
} // namespace torvi
