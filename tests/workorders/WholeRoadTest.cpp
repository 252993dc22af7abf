/*
 * Follows one customer's hides and orders through the windows, from the file fetched by FTP to the
 * note that returns the leftovers. The import creates the orders and loads the hides, the station
 * fulfils one order into a delivery note, and the remnant window records what is left of each
 * hide. Each stage works on what the one before stored, so the order of the steps matters. At the
 * end the quantities must balance: what was loaded of a hide equals what was used plus what went
 * back.
 */
#include "WorkOrdersTest.h"
#include "platform/files/Files.h"
#include "platform/text/Italian.h"
#include "support/FileServer.h"
#include "support/PrintServer.h"

namespace torvi::test {
namespace {

using WholeRoad = WorkOrdersTest;

TEST_F(WholeRoad, FromTheCustomersServerToTheReturnOfTheLeftovers)
{
    const PrintServer printer;
    const FileServer server(installation.folder("ftp"));
    const QString today = installation.folder("ftp/" + QDate::currentDate().toString(u"yyyyMMdd"));
    ASSERT_TRUE(TFile::Move("ordini/lavoro/ordine-4711.txt", today + "ordine-4711.txt"));
    FileServer::sentAgo(today + "ordine-4711.txt");
    // Rows with an ESTENSIONE, such as those of sized articles, are left out.
    const auto hidesInStock = [this] {
        return rows("select CODICE, QUANTITAPRESENTE from PROGMAG where ESTENSIONE is null order by CODICE");
    };

    QWidget* station = openStation();
    // Scanned before the import, so it must be reported as not found. The same window stays open
    // and later finds the imported orders.
    scan(station, "%BL00001001");

    QWidget* import = openImport();
    click(import, "CheckBoxFTP");
    type(import, "EditFTPServer", server.ftpHost);
    type(import, "EditFTPUtente", FileServer::user);
    type(import, "EditFTPPwd", FileServer::password);
    click(import, "CheckBoxStampaSeriali");
    EXPECT_THAT(runImport(import),
                testing::IsSupersetOf({"Totale file acquisiti: 1", "Totale bolle lavoro create: 4",
                                       "Stampa seriali", "Import completato"}));
    takePicture(import, "import");
    EXPECT_THAT(printer.printed(4), ElementsAre(HasText("PL000001"), HasText("PL000002"), HasText("PL000003"),
                                                HasText("PL000004")));
    // VITELLO-NERO adds up two hides: 2,4 + 1,95 = 4,35.
    EXPECT_THAT(hidesInStock(), ElementsAre("FODERA-TELA|5", "NAPPA-CUOIO|3,1", "VITELLO-NERO|4,35"));

    selectFirstNote(station);
    EXPECT_EQ(textOf(station, "LabelDDTRagSoc"), "Zolberick S.p.A.");
    scan(station, "%BL00001002");
    // The repeated scan is refused, so the note below lists each size once.
    scan(station, "%BL00001002");
    takePicture(station, "station");
    EXPECT_EQ(textOf(station, "MemoAttivita"), "- %BL00001001: Documento non trovato\n"
                                               "- %BL00001002: Elab. OK\n"
                                               "- %BL00001002: Documento già impegnato");
    EXPECT_THAT(
        rowsOnLine("DDT", "NRIGA, ESTENSIONECODICE, QUANTITAINCIFRE, CODIVA, DESCRIZIONE"),
        ElementsAre("1|null|null|null|Rif.to a Ordine Numero 1002 del " + text::date(QDate::currentDate()),
                    "2|360|2|22|BALLERINA CON FIOCCO", "3|380|5|22|BALLERINA CON FIOCCO"));
    EXPECT_THAT(rows("select ORDINICLI from PROGMAG where CODICE = 'BA200.2'"), ElementsAre("0", "0"));

    atRemnantStation(station, [this](QWidget* remnants) {
        scan(remnants, "%BL00001002");
        giveResidual(remnants, "PL000001", "0,7");
        giveResidual(remnants, "PL000002", "0");
        // A point is accepted as the decimal separator as well as a comma: this is stored as 1,25.
        giveResidual(remnants, "PL000003", "1.25");
        takePicture(remnants, "remnants");
        // Queued before the click, so that it is ready for the one question among the messages
        // read below.
        user.willAnswer(ui::Answer::Yes);
        click(remnants, "ButtonSettaZeroNoPelle");
    });
    // One serial is enough to return every hide with a leftover, here PL000001 and PL000003.
    issueReturn(station, "PL000003");
    EXPECT_THAT(user.read(), ElementsAre("Completato", "Procedo allo scarico pelli consumate?",
                                         "Scarico pelli completato", "DDT reso creato"));

    // The quantity used is the load less the leftover, as in 2,4 - 0,7 = 1,7 and 3,1 - 1,25 =
    // 1,85. The lining was set to zero by the button, so all 5 count as used.
    EXPECT_THAT(rowsOnLine("SCAPEL", "CODICECLIENTE, SERIALE, QUANTITAINCIFRE, R.NOTE"),
                ElementsAre("0900|PL000001|1,7|<SFRIDO:0,7>", "0900|PL000002|1,95|<SFRIDO:0>",
                            "0900|PL000003|1,85|<SFRIDO:1,25>", "0900|PL000004|5|<SFRIDO:0>"));
    EXPECT_THAT(rowsOnLine("RESOPEL", "NRIGA, SERIALE, QUANTITAINCIFRE, DESCRIZIONE"),
                ElementsAre("1|PL000001|0,7|Vitello pieno fiore nero", "2|PL000003|1,25|Nappa color cuoio",
                            "3|null|null|null", "4|null|null|In rif. Vs ddt n. 4711 del 15/01/2026"));
    // The start of transport is the current time, so only its length of five characters and a date
    // zero days from today are checked.
    EXPECT_THAT(rows("select CODICECLIENTE, TIPODOCUMENTO, CAUSALETRASPORTO, TRASPORTOACURA, ASPETTOBENI, "
                     "char_length(ORAINIZIOTRASP), current_date - cast(DATAINIZIOTRASP as date) "
                     "from DDT where LINEA = 'RESOPEL'"),
                ElementsAre("0001|RESO PELLI|3|MITTENTE|Rotoli|5|0"));
    // The unloaded total includes the return: for PL000001, 1,7 used + 0,7 returned = 2,4.
    EXPECT_THAT(rows("select SERIALE, QCAR, QSCAR from SERIALI order by ID"),
                ElementsAre("PL000001|2,4|2,4", "PL000002|1,95|1,95", "PL000003|3,1|3,1", "PL000004|5|5"));
    EXPECT_THAT(hidesInStock(), ElementsAre("FODERA-TELA|0", "NAPPA-CUOIO|0", "VITELLO-NERO|0"));
}

} // namespace
} // namespace torvi::test
