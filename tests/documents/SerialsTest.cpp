#include "DocumentsTest.h"
#include "platform/files/Files.h"
#include "platform/printing/Printers.h"
#include "support/PrintServer.h"

#include <QClipboard>
#include <QGuiApplication>

namespace torvi::test {
namespace {

using Serials = DocumentsTest;

TEST_F(Serials, FollowTheCompanysDigitsAndPrefix)
{
    sql("set generator SERIALE_COUNTER to 1230");
    setSetting("Prefisso_Seriale", " PL ");
    const std::array<const char*, 3> cases[] = {
        {"", "", "1231"}, {"2", "3", "1232"}, {"6", "2", "MIO001233"}, {"8", "1", "PL00001234"}};
    for (const auto& [digits, prefix, serial] : cases) {
        module().SettaValoreTabX("CifreSeriali", digits);
        module().SettaValoreTabX("TipoPrefissoSeriale", prefix);
        EXPECT_EQ(module().GeneraSeriale("MIO"), serial);
    }
}

TEST_F(Serials, AreMadeUpForGoodsThatHaveNone)
{
    insert("ANAMAG (ID, CODICE, ESTENSIONE, CLASSIFICAZIONE1, CLASSIFICAZIONE2, CLASSIFICAZIONE4)",
           {"1, 'AB123', '038', 'A', 'B', 'D'"});
    module().SettaValoreMTabX("LineeRiassPersNumSerieBarcode", "RIASS\r\nDUE");
    module().SettaValoreMTabX("LineeLanciPersNumSerieBarcode", "LANCIO\r\nDUE");
    EXPECT_EQ(module().GeneraSerialeVirtuale("AB123", "038", "LANCIO"), "ABD00380000001");
    EXPECT_EQ(module().GeneraSerialeVirtuale("AB123", "039", "LANCIO"), "");

    setSetting("PersNumSerieBarcode", "1");
    EXPECT_EQ(module().GeneraSerialeVirtuale("AB123", "038", "LANCIO"), "ABD00381000003");
    sql("set generator SERIALIVIRTUALI to 50000000");
    EXPECT_EQ(module().GeneraSerialeVirtuale("AB123", "038", "DUE"), "ABD003800000001");
    EXPECT_EQ(module().GeneraSerialeVirtuale("AB123", "038", ""), "ABD003850000002");

    setSetting("TipoBarcode", "BAG");
    EXPECT_EQ(module().GeneraSerialeVirtuale("AB123", "", ""), "B0XXAB123XXXXXXX50000003");
}

class Labels : public DocumentsTest {
protected:
    Labels()
    {
        insert("LOTTI", {"1, 'PELLE', null, 'L7', '2025-06-30'"});
        insert("SERIALI (ID, SERIALE, IDLOTTO, DATACREAZIONE)",
               {"1, '%S1', 1, '2024-02-01'", "2, 'S2', null, '2024-02-02'"});
        insert("ANAMAG (ID, CODICE, DESCRIZIONE1)", {"1, 'PELLE', 'Caff\u00e8\x1b\r\n<LOTTO>!'"});
    }

    PrintServer server;
};

TEST_F(Labels, ReachThePrinterByteForByte)
{
    installation.write("Report/Seriale-lotto.txt",
                       files::read(Installation::source("resources/Report/Seriale-lotto.txt")));
    const auto printers = printing::installedPrinters();
    ASSERT_EQ(printers.size(), 2);
    module().StampaSeriale("S2", printers.front().device());

    installation.write(
        "bin/REPORT/seriale-lotto.TXT",
        "\x02\x81<ARTICOLO>-<ESTENSIONE>-<DESCRIZIONE>\n<SERIALE><SERIALE><seriale>\r\n<DATACREAZIONE>;<LOTTO>;<DATASCADENZA>");
    session().Inserisci({.Tipo = "VNT", .Nome = "BinDir", .Testo = installation.path("bin/")});
    module().StampaSeriale("%S1", "etichette,winspool,LPT1:", {.withLotData = true});
    module().StampaSeriale("%S1", "Etichette", {.copyToClipboard = true});

    const QByteArray start = "\x02\x81PELLE--Caff\xe8<LOTTO>!\r\n%S1%S1<seriale>\r\n01/02/2024;";
    const QByteArrayList printed = server.printed(3);
    EXPECT_THAT(printed, ElementsAre(HasText("^FDS2^FS"), start + "L7;30/06/2025\r\n", start + ";\r\n"));
    EXPECT_FALSE(printed.front().contains('<'));
    EXPECT_THAT(QGuiApplication::clipboard()->text(), HasText("PELLE--Caffè<LOTTO>!"));
}

TEST_F(Labels, TellWhyTheyCannotBePrinted)
{
    const auto failure = [&](const QString& serial, const QString& printer) {
        return errorOf([&] { module().StampaSeriale(serial, printer, {.copyToClipboard = true}); });
    };
    session().Inserisci({.Tipo = "VNT", .Nome = "BinDir", .Testo = installation.folder("bin")});
    EXPECT_EQ(failure("S9", ""), "Seriale \"S9\" non trovato");
    EXPECT_EQ(failure("S2", ""),
              "File report\r\"" + installation.path("bin/Report/Seriale-lotto.txt") + "\"\rnon trovato");
    installation.write("bin/Report/Seriale-lotto.txt", "<SERIALE>");
    EXPECT_EQ(failure("S2", ""), "Manca l'impostazione della stampante");
    EXPECT_EQ(failure("S2", "Ferma"), "Impossibile stampare su \"Ferma\":\rla coda non accetta stampe");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "S2\r\n");
    EXPECT_EQ(failure("S2", "Laser"), "La stampante selezionata\rLaser\rnon supporta i comandi Escape");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

} // namespace
} // namespace torvi::test
