/*
 * Reads and writes the LISTSCDTNET rows of one article in one list. The statements on existing
 * rows share one where clause, whose three parameters withKey() adds to the values of the call.
 * Reads go through valueOn(), which settles on a single row, and writes through tryWrite(), which
 * turns a failed statement into false.
 */
#include "warehouse/prices/PriceList.h"

#include "platform/firebird/Columns.h"
#include "session/helpers/Database.h"

namespace torvi::warehouse {
namespace {

const QString ofArticle = " where IDLISTSC = :list and CODICEARTICOLO = :code and ESTCODICE = :extension";
const QString validOnDay = ofArticle + " and (DATAINIZIOVALIDITA is null or DATAINIZIOVALIDITA <= :day)"
                                       " and (DATAFINEVALIDITA is null or DATAFINEVALIDITA >= :day)";

} // namespace

db::Params PriceList::withKey(const db::Params& values) const
{
    return db::joined(values, {{"list", listed_.list},
                               {"code", listed_.article.code},
                               {"extension", listedExtension(listed_.article.extension)}});
}

db::Value PriceList::valueOn(const QString& column, QDate day)
{
    // Of overlapping rows the latest start wins, and a row without a start counts only when no
    // dated one is valid: with an open row and one from 1 March, 10 March takes the second. The
    // column goes into the SQL as it is, so it must be a fixed name.
    return transaction_.scalar("select " + column + " from LISTSCDTNET" + validOnDay +
                                   " order by DATAINIZIOVALIDITA desc nulls last",
                               withKey({{"day", day}}));
}

double PriceList::priceOn(QDate day)
{
    return valueOn("PREZZO", day).number();
}

QDate PriceList::startOn(QDate day)
{
    return valueOn("DATAINIZIOVALIDITA", day).date();
}

QDate PriceList::proposedEnd(QDate day)
{
    // With rows from 1 and 10 March, 5 March gives 9 March. Rows without a start fail the
    // comparison, and a minimum over no rows is null.
    return transaction_
        .scalar("select min(DATAINIZIOVALIDITA) - 1 from LISTSCDTNET" + ofArticle +
                    " and DATAINIZIOVALIDITA > :day",
                withKey({{"day", day}}))
        .date();
}

bool PriceList::insert(double price, QDate start, QDate end)
{
    // Checked outside tryWrite(), so it throws instead of giving false. changePrice() finds a row
    // by equality with its start, which a null never meets.
    if (!start.isValid())
        throw Error("La data di inizio validità non è una data valida");
    return tryWrite(
        transaction_,
        "insert into LISTSCDTNET (IDLISTSC, CODICEARTICOLO, ESTCODICE, PREZZO, DATAINIZIOVALIDITA, "
        "DATAFINEVALIDITA, QUANTITASCAGLIONE) values (:list, :code, :extension, :price, :start, :end, 0)",
        withKey({{"price", price}, {"start", start}, {"end", end}}));
}

bool PriceList::close(QDate day, QDate end)
{
    return tryWrite(transaction_, "update LISTSCDTNET set DATAFINEVALIDITA = :end" + validOnDay,
                    withKey({{"day", day}, {"end", end}}));
}

bool PriceList::changePrice(QDate start, double price)
{
    const QString change = price == 0 ? "delete from LISTSCDTNET" : "update LISTSCDTNET set PREZZO = :price";
    return tryWrite(transaction_, change + ofArticle + " and DATAINIZIOVALIDITA = :start",
                    withKey({{"start", start}, {"price", price}}));
}

QString listedExtension(const QString& extension)
{
    return extension.isEmpty() ? "0" : extension;
}

bool tryWrite(db::Transaction& transaction, const QString& sql, const db::Params& values)
{
    try {
        transaction.execute(sql, values);
        return true;
    } catch (const Error& error) {
        saveFailedStatement(error);
        return false;
    }
}

} // namespace torvi::warehouse
