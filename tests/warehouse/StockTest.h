/*
 * Gives the stock tests a company with one warehouse, its reasons, and short ways to write
 * movements and orders. SetUp() inserts the reasons that move() and order() then name, and both
 * pass through insert(), which adds the columns that a test left out. The rows go in by plain SQL,
 * and the tests then run on them the code that they check.
 */
#pragma once

#include "support/CompanyTest.h"
#include "warehouse/DMMagF.h"

namespace torvi::test {

/// Warehouse 1, opened in 2023 (id 1) and 2024 (id 2), with a reason for each kind of movement.
class StockTest : public CompanyTest {
protected:
    void SetUp() override
    {
        // The sign is the effect on the quantity concerned: 'VEN' takes from the present stock
        // (-1) and adds to the sold (1). 'PREC' and 'PRES' do not set the present stock at all.
        sql(R"(
            insert into APERTUREMAG (MAGAZZINO, IDAPERTURA, DATAAPERTURA) values (1, 1, '2023-01-01');
            insert into APERTUREMAG (MAGAZZINO, IDAPERTURA, DATAAPERTURA) values (1, 2, '2024-01-01');
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRESENTE) values ('APE', 1);
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRESENTE) values ('CHI', -1);
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRESENTE, MOVIMENTAQACQUISTATA, AGGIORNADATAULTIMOACQ,
                AGGIORNAULTIMOPACQ, AGGIORNAPREZZOMEDIO) values ('ACQ', 1, 1, 1, 1, 1);
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRESENTE, MOVIMENTAQVENDUTA, AGGIORNADATAULTIMAVEND)
                values ('VEN', -1, 1, 1);
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRESENTE, MOVIMENTAQALTRICARICHI) values ('RESO', 1, 1);
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRESENTE, MOVIMENTAQALTRISCARICHI, MOVIMENTAQDIFETTOSA)
                values ('ROTTO', -1, 1, 1);
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRECARICATA) values ('PREC', 1);
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRESCARICATA) values ('PRES', 1);
            insert into CAUMAG1 (CODICE, MOVIMENTAQPRESENTE, NESSUNAOPERAZIONE) values ('NULLA', 1, 1);
            insert into CAUORD (CODICE, INCORDCLICONQORD, INCORDFORCONQORD) values ('CLI', 1, 0);
            insert into CAUORD (CODICE, INCORDCLICONQORD, INCORDFORCONQORD) values ('FOR', 0, 1))");
        setSetting("CausaleApertura", "APE");
        setSetting("CausaleChiusura", "CHI");
    }

    /// Unless the columns say otherwise, these are of article A in warehouse 1, on 1 March 2024.
    void move(const QString& reason, double quantity, db::Params columns = {})
    {
        columns.insert(columns.end(), {{"CAUSALE", reason}, {"QUANTITA", quantity}});
        insert("MOVMAG", columns);
    }

    void order(const QString& reason, double quantity, db::Params columns = {})
    {
        columns.insert(columns.end(), {{"CAUSALE", reason}, {"QUANTITAORDINATA", quantity}});
        insert("MOVORD", columns);
    }

    // A new module for each call, so two calls in a test share no module object.
    TDataModuleMagF module() { return TDataModuleMagF(session()); }

    const warehouse::ArticleKey article = {"A"};

private:
    void insert(const QString& table, db::Params columns)
    {
        // The first value of a name is the one that is bound.
        columns.insert(
            columns.end(),
            {{"ID", ++lastId_}, {"MAGAZZINO", 1}, {"CODICEARTICOLO", "A"}, {"DATA", "01/03/2024"}});
        QStringList names;
        for (const db::Param& column : columns)
            names << column.name;
        // Keeps the first of equal names, in step with the binding: a DATA given to move() stands
        // before the default one, so the column is named once and gets the test's date.
        names.removeDuplicates();
        sql("insert into " + table + " (" + names.join(", ") + ") values (:" + names.join(", :") + ")",
            columns);
    }

    // Counts for MOVMAG and MOVORD together, so the IDs within one table may have gaps.
    int lastId_ = 0;
};

} // namespace torvi::test
