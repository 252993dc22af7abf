#pragma once

#include "platform/firebird/Transaction.h"
#include "platform/text/Format.h"

namespace torvi::bench {

/// Runs the statements on the server once for each value of :I from 1 to the count, and commits.
inline void repeat(db::Connection& database, int count, const QString& statements)
{
    db::Transaction transaction(database);
    transaction.execute(text::format(
        "execute block as declare I integer = 0; begin while (I < %d) do begin I = I + 1; %s; end end", count,
        statements));
    transaction.commit();
}

/// A table of five columns of different types: ID, CODICE, DESCRIZIONE, IMPORTO, DATA.
inline void makeFiveColumnTable(db::Connection& database, const QString& name, int rows)
{
    db::Transaction transaction(database);
    transaction.execute("create table " + name +
                        " (ID integer not null primary key, CODICE varchar(20), "
                        "DESCRIZIONE varchar(50), IMPORTO double precision, DATA date)");
    transaction.commit();
    repeat(database, rows,
           "insert into " + name +
               " values (:I, 'ART' || :I, 'Borsa in pelle numero ' || :I, :I * 0.25, "
               "date '2020-01-01' + mod(:I, 2000))");
}

} // namespace torvi::bench
