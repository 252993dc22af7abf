/*
 * Gives the query tests a small database, an engine on its sales table and an answer to read. The
 * tables are created when the fixture is built, and answerTo() runs a definition and turns the
 * result into lines that are easy to compare.
 */
#pragma once

#include "query/engine/IBFQuer.h"
#include "support/CompanyTest.h"

namespace torvi::query {

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DefinitionRow; without it a failed comparison prints raw bytes.
inline void PrintTo(const DefinitionRow& row, std::ostream* out)
{
    *out << row.Nome << ':' << static_cast<int>(row.Mostra) << ':' << row.Condizione;
}

} // namespace torvi::query

namespace torvi::test {

/// A small shop: sales (VENDITE), to customers (SOCI), who live in zones (AREE).
class QueryTest : public CompanyTest {
protected:
    // The members are built before this body runs, so the engine is given the name VENDITE before
    // the table exists. The data hold the edge cases: sale 4 has an unknown customer, 9, a long
    // VIA and nulls; customer 3 has no sales; area 2 has no name; "Set" and "VALUE" need quotes.
    QueryTest()
    {
        sql(R"(
            create table VENDITE (ID integer not null primary key, SOCIO integer, VIA varchar(400), CONSUMO double precision,
                PREZZO numeric(9, 2), DATA date, NOTE blob sub_type text, "Set" integer, "VALUE" integer);
            create table SOCI (ID integer, NOME varchar(30), AREA integer, DATA date, FOTO blob);
            create table AREE (ID integer, NOME varchar(30));
            insert into VENDITE values (1, 1, 'VIA ROMA', 10, 1.5, '2024-01-31', 'Pelle già conciata', 1, 7);
            insert into VENDITE values (2, 1, 'Piazza D''ORO', 5, 20, '2024-02-01', null, 2, 8);
            insert into VENDITE values (3, 2, 'Calce viva', 2.5, 1234.5, '2023-06-15', 'altro', 3, 9);
            insert into VENDITE values (4, 9, rpad('lunga', 300, '.'), -2.7, null, null, null, null, null);
            insert into SOCI values (1, 'Rossi', 1, '2020-03-01', 'ritratto');
            insert into SOCI values (2, 'Bianchi', 2, '2020-01-03', null);
            insert into SOCI values (3, 'Verdi', 1, null, null);
            insert into AREE values (1, 'Nord'))");
    }

    /// Each row as its fields' texts joined by '|', with "null" for a null.
    static QStringList linesOf(db::Dataset& dataset)
    {
        QStringList lines;
        // Starts at the current row and leaves the dataset at its end.
        for (; !dataset.eof(); dataset.next()) {
            QStringList texts;
            for (int field = 0; field < dataset.fieldCount(); ++field)
                texts << (dataset.isNull(field) ? "null" : dataset.text(field));
            lines << texts.join(u'|');
        }
        return lines;
    }

    QStringList answerTo(const query::Definition& definition)
    {
        // A failed run returns the messages instead, so the comparison shows why it failed.
        return engine.EseguiInterrogazione(definition, answer) ? linesOf(answer) : user.read();
    }

    db::Connection connection{installation.company()};
    db::Transaction transaction{connection, db::mask::noWait, db::View::PerAction};
    query::TIBFQuerForm engine{transaction, "VENDITE", installation.folder("lavoro"), 7};
    query::AnswerSet answer{transaction};
};

} // namespace torvi::test
