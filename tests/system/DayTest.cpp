/*
 * Runs a whole working day in a single host, from fetching an order file over FTP to the printed
 * cost report, on both engines. Local print and file servers and a cutter take the place of the
 * outside world, and must be up before the host starts. The test checks nothing on the way: when
 * the host has finished, it compares folders, database rows and printed pages, which have to agree
 * on the same four work orders and 38 pairs.
 */
#include "SystemTest.h"
#include "platform/files/Files.h"
#include "support/Cutter.h"
#include "support/FileServer.h"
#include "support/PrintServer.h"
#include "support/Printouts.h"
#include "support/Tables.h"

namespace torvi::test {
namespace {

class WorkingDay : public OnEitherEngine {
protected:
    // Expects each of the four articles to have one drawing, one converted set and one layout,
    // named after the last four digits of its work order: %BL00001001 gives 1001_A.lay.
    void expectCuttingFiles()
    {
        EXPECT_THAT(TDirectory::GetFiles("disegni/acquisiti"),
                    ElementsAre("AB400.3.dxf", "BA100.1.dxf", "BA200.2.dxf", "BC300.1.dxf"));
        EXPECT_EQ(scalar("select count(distinct NOME_FILE) from QJ_MAPPA_DXF"), 4);
        // Sorted by document number, so AB400.3 comes last here, while the folder listings are
        // alphabetical and have it first.
        EXPECT_THAT(
            rows("select INFO3, L.STATUS, V.NOMEFILE, V.TOT_TG_FILE, V.STATUS from ORDC "
                 "join LOG_ELAB_LAY L on L.CODICEBARCODEBOLLA = TIPORICHIESTA "
                 "join LOG_VERIFICA_LAY V on V.CODICEBARCODEBOLLA = TIPORICHIESTA order by NDOCUMENTO"),
            ElementsAre("BA100.1|SUCCESSO|1001_A.lay|4|OK", "BA200.2|SUCCESSO|1002_A.lay|2|OK",
                        "BC300.1|SUCCESSO|1003_A.lay|3|OK", "AB400.3|SUCCESSO|1004_A.lay|2|OK"));
        // Each article's converted drawing, with the layout of its order.
        const QStringList articles = {"AB400.3", "BA100.1", "BA200.2", "BC300.1"};
        EXPECT_EQ(TDirectory::GetDirectories("taglio/base"), articles);
        // Only the first pair is spelled out; the compiler takes the type of the list from it.
        for (const auto& [article, layout] : {std::pair{"BA100.1", "1001_A.lay"},
                                              {"BA200.2", "1002_A.lay"},
                                              {"BC300.1", "1003_A.lay"},
                                              {"AB400.3", "1004_A.lay"}}) {
            const QString name(article);
            EXPECT_THAT(TDirectory::GetFiles("taglio/base/" + name),
                        ElementsAre(layout, name + ".die", name + ".dxf", name + ".shc"));
        }
        EXPECT_THAT(TDirectory::GetDirectories("taglio/storico-lay"), testing::Contains(HasText("BC300")));
        // The layouts now lie beside the drawings, and none may be left here as a second copy.
        EXPECT_THAT(TDirectory::GetFiles("atom/Layouts"), IsEmpty());
    }

    void expectNotesAndStock()
    {
        // Each order is committed once, and delivered in full.
        EXPECT_THAT(
            rows("select count(distinct ORDC.ID), count(*), sum(QUANTITAORDINATA), sum(QUANTITAEVASA) "
                 "from ORDC join MOVORD on RIFIDDOC = ORDC.ID "
                 "where NUMEROORDINECLI = '4711' and SCARICATO = 1 and FATTURATO = 1"),
            ElementsAre("4|11|38|38"));
        // `count` of a column skips nulls, so note rows without a quantity do not count, and 11
        // and 38 match the order rows above. The hides agree with the serials below: RESOPEL has
        // the 1,95 of PL000002, and SCAPEL the other three, 2,4 + 3,1 + 5 = 10,5.
        EXPECT_THAT(rows("select LINEA, count(QUANTITAINCIFRE), sum(QUANTITAINCIFRE) from DDT "
                         "join RIGHEDDT on CODICEDOCUMENTO = DDT.ID group by 1 order by 1"),
                    ElementsAre("DDT|11|38", "RESOPEL|2|1,95", "SCAPEL|4|10,5"));
        // Loaded and unloaded quantities are equal for each serial, so no hide is left in part.
        EXPECT_THAT(
            rows("select SERIALE, QCAR, QSCAR from SERIALI order by 1"),
            ElementsAre("PL000001|2,4|2,4", "PL000002|1,95|1,95", "PL000003|3,1|3,1", "PL000004|5|5"));
        EXPECT_THAT(unbalancedStock(), IsEmpty());
    }

    // Joins the pages and collapses white space, so that a phrase is found even where the layout
    // breaks it over lines.
    QString printed(const QString& name) { return pdfPages(installation.path(name)).join(u' ').simplified(); }
};

TEST_P(WorkingDay, GoesFromTheCustomersServerToTheCostReport)
{
    const PrintServer printer;
    const FileServer ftp(installation.folder("ftp"));
    const Cutter cutter;
    const QString today = installation.folder("ftp/" + QDate::currentDate().toString(u"yyyyMMdd"));
    // With the order moved out of the work folder, the host can get it only from the file server.
    ASSERT_TRUE(TFile::Move("ordini/lavoro/ordine-4711.txt", today + "ordine-4711.txt"));
    FileServer::sentAgo(today + "ordine-4711.txt");
    setSetting("Atom_TempoElabBolla", "200");
    // What the machines will record while they cut work order 1001, of 15 pairs.
    sql("insert into PONDRIXTIME values ('%BL00001001', '2026-01-20 08:00', '2026-01-20 08:10', 600);"
        "insert into OEE_CENTRI_COSTO (ID, DATA_ORA_INIZIO, ARTICOLO, TOTALE_TEMPI_CENTRO_DI_COSTO) "
        "values (3, '2026-01-20 08:00', 'BA100.1', 900)");

    ASSERT_TRUE(start("Day.FromTheOrderToItsCost", {{{"FTP_HOST", ftp.ftpHost},
                                                     {"FTP_USER", FileServer::user},
                                                     {"FTP_PASSWORD", FileServer::password},
                                                     {"CUPS_SERVER", printer.address()}}})
                    .finishes());

    EXPECT_THAT(TDirectory::GetFiles("ordini/acquisiti"), ElementsAre("ordine-4711.txt"));
    // One label for each hide, in the order of the serials.
    EXPECT_THAT(printer.printed(4), ElementsAre(HasText("PL000001"), HasText("PL000002"), HasText("PL000003"),
                                                HasText("PL000004")));
    expectCuttingFiles();
    EXPECT_THAT(printed("stickers.pdf"), HasText("Totale bolle: 4 Totale paia: 38"));
    expectNotesAndStock();
    // Both costs come from the times inserted above, shared among 15 pairs: 900 / 15 = 60 gives
    // 0,6 and 600 / 15 = 40 gives 0,4. The row had no work order when it was inserted, so the host
    // has also matched it to %BL00001001.
    EXPECT_THAT(
        rows(
            "select COMMESSE_ARTICOLO, COSTO_A_PAIO_OEE, COSTO_A_PAIO_PONDRIX from OEE_CENTRI_COSTO where ID = 3"),
        ElementsAre("%BL00001001|0,6|0,4"));
    EXPECT_THAT(readTable(installation.path("lavoro/tmp/OEE_CENTRI_COSTO.xlsx")).last(),
                HasText("%BL00001001"));
    EXPECT_THAT(printed("costs.pdf"), HasText("BA100.1"));
}

INSTANTIATE_TEST_SUITE_P(, WorkingDay, bothEngines);

} // namespace
} // namespace torvi::test
