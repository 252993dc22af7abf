/*
 * Fills a company database with work orders, incoming notes and hides through one server-side
 * block, run and committed in a single transaction.
 */
#include "support/LeatherHides.h"

#include "platform/firebird/Transaction.h"
#include "platform/text/Format.h"

namespace torvi::test {

// With workOrders 2 and hidesEach 3 the block makes hides W1-1 to W1-3 and W2-1 to W2-3: six rows
// in RIGHEDDTCAR and six in SERIALI. A count of zero or less skips its loop, so hidesEach 0 leaves
// orders and notes without hides. Numbering starts from 1 on every call, so a second call on the
// same company uses the same document numbers and serials again.
void addHides(db::Connection& company, int workOrders, int hidesEach)
{
    db::Transaction transaction(company);
    transaction.execute(text::format(R"(
        execute block as
            declare W integer = 1;
            declare H integer;
            declare ID integer;
        begin
            while (W <= %d) do begin
                insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, NUMEROORDINECLI,
                                  DATAORDINECLI, CODICECLIENTE, SCARICATO)
                values (next value for IDORDCCOUNTER, 'ORDC', current_date, :W, '%W' || :W, 'W' || :W,
                        date '2026-01-15', '0001', 0);
                ID = next value for IDDDTCARCOUNTER;
                insert into DDTCAR (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, SCARICATO)
                values (:ID, 'CARPEL', 'CARICO PELLI', date '2026-01-15', 'W' || :W, 0);
                H = 1;
                while (H <= %d) do begin
                    insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, DESCRIZIONE, UDM, SERIALE,
                                             QUANTITAINCIFRE)
                    values (:ID, :H, 'VITELLO-NERO', 'Vitello nero', 'MQ', 'W' || :W || '-' || :H, 4);
                    insert into SERIALI (ID, SERIALE, CODICEARTICOLO, QUANTITA)
                    values (next value for IDSERIALICOUNTER, 'W' || :W || '-' || :H, 'VITELLO-NERO', 4);
                    H = H + 1;
                end
                W = W + 1;
            end
        end)",
                                     workOrders, hidesEach));
    transaction.commit();
}

} // namespace torvi::test
