/*
 * Measures how composing an electronic invoice grows with its rows when each row must be traced
 * back to its order. It fills one company with a small and a large invoice, then composes them in
 * turn, and checks the number of order references each time.
 */
#include "Data.h"
#include "Goal.h"
#include "documents/einvoice/composition/Composition.h"
#include "session/OpenSession.h"
#include "support/Installation.h"

namespace torvi::bench {
namespace {

/// An invoice whose ID is its number of rows. Each row is traced to its order through a delivery note: half
/// of them share one large note and order, and the others have their own.
void makeInvoice(db::Connection& database, int rows)
{
    const QString invoice = QString::number(rows);
    repeat(database, 1, "insert into FATTURE (ID, CODICECLIENTE) values (" + invoice + ", 'C1')");
    // For the invoice 1,000, rows 1 and 3 get the documents 1001 and 1003, and each even row gets
    // 1000. The shared document is written again and again, hence update or insert. @DOC must be
    // replaced before @INVOICE, which its replacement contains.
    repeat(database, rows,
           QString(R"(
        update or insert into ORDC (ID, NUMEROORDINECLI, DATAORDINECLI) values (@DOC, @DOC, current_date);
        update or insert into DDT (ID, NDOCUMENTO, DATADOCUMENTO) values (@DOC, @DOC, current_date);
        insert into MOVORD (ID, RIFIDDOC) values (@INVOICE + :I, @DOC);
        insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, DESCRIZIONE, PREZZOUNITARIO) values (@DOC, :I, 'Borsa ' || :I, 10);
        insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, DESCRIZIONE, PREZZOUNITARIO, RIFMOVORD)
            values (@DOC, :I, 'Borsa ' || :I, 10, @INVOICE + :I);
        insert into RIGHE (CODICEFATTURA, NRIGA, DESCRIZIONE, QUANTITA, PREZZOUNITARIO, IMPORTO, CODIVA, RIFDDT)
            values (@INVOICE, :I, 'Borsa ' || :I, 1, 10, 10, 22, @DOC))")
               .replace("@DOC", "@INVOICE + :I * mod(:I, 2)")
               .replace("@INVOICE", invoice));
}

const Goal composition("InvoiceComposition", "10,000 rows with their orders / 1,000 rows", 12, [] {
    const test::Installation installation;
    const auto session = openSession(1);
    session->SettaValoreTabX("FTE_AbilitaExpRifOrd", "1");
    repeat(
        session->IBDatabase1, 1,
        "insert into CLIENTI (CODICE) values ('C1'); insert into CODIVA (CODICE, ALIQUOTA) values (22, 22)");
    // The IDs of this invoice's documents and movements run from 1,000 to 2,000 and those of the
    // next from 10,000 to 20,000, so the two do not collide.
    makeInvoice(session->IBDatabase1, 1'000);
    makeInvoice(session->IBDatabase1, 10'000);

    const auto compose = [&](int rows) {
        // Each odd row has its own order and the even ones share one: 10,000 rows give 5,001
        // references. The formula holds for even numbers of rows only.
        if (std::ssize(fte::ComponiFatturaElettronica(*session, rows).RifOrdini) != rows / 2 + 1)
            throw Error("Some rows were not traced to their orders");
    };
    return ratio(
        7, [&] { compose(10'000); }, [&] { compose(1'000); });
});

} // namespace
} // namespace torvi::bench
