/*
 * Checks that scanning an order commits it and, when a delivery note is selected, also fulfils it
 * into that note. Some tests drive the station window and read its log and the messages shown,
 * while others call ImpegnaOrdine and TEvasione directly to reach a given refusal. The state under
 * test lives in the database, which the tests bend with plain SQL between steps. The steps of a
 * test therefore build on one another and cannot be reordered freely.
 */
#include "WorkOrdersTest.h"
#include "platform/files/Files.h"
#include "workorders/StockCompanion.h"
#include "workorders/station/Evasione.h"

namespace torvi::test {
namespace {

class Station : public WorkOrdersTest {
protected:
    Station() { runImport(openImport()); }

    // Fulfilment refuses an order that has not been committed, so an order meant for fulfil()
    // passes through here first.
    int committedOrder(const QString& number)
    {
        const int id =
            scalar("select ID from ORDC where NDOCUMENTO = :number", {{"number", number}}).integer();
        ImpegnaOrdine(session(), id);
        return id;
    }

    // Returns the error text, or the value of done when nothing is raised. It takes the ID from
    // DDT without a condition, so it counts on a single note being there. Each call builds a new
    // TEvasione, so nothing prepared by a failed attempt reaches the next.
    QString fulfil(int orderId)
    {
        return errorOf([&] {
            TEvasione fulfilment(session());
            fulfilment.Prepara(orderId, scalar("select ID from DDT").integer());
            fulfilment.Esegui();
        });
    }

    // Index -1 takes what follows the last newline, which works because the log does not end with
    // one.
    static QString lastActivity(QWidget* station)
    {
        return textOf(station, "MemoAttivita").section(u'\n', -1);
    }

    const QString done = "(no error)";
};

TEST_F(Station, OnlyCommitsWithoutANoteAndRefusesANoteThatCannotTakeOrders)
{
    QWidget* station = openStation();
    sql("update DDT set CODICECLIENTE = null");
    selectFirstNote(station);
    EXPECT_THAT(user.read(), ElementsAre("DDT senza cliente assegnato"));
    EXPECT_FALSE(child(station, "LabelDDTCorrente")->isVisible());

    sql("update DDT set CODICECLIENTE = '0001'");
    selectFirstNote(station);
    // The changes pile up: FATTURATO is still 1 when SCARICATO is set, so the second refusal also
    // shows that SCARICATO takes precedence.
    for (auto [change, refusal] : {std::pair{"update DDT set FATTURATO = 1", "DDT già fatturato"},
                                   {"update DDT set SCARICATO = 1", "DDT già scaricato"},
                                   {"delete from DDT", "DDT ID 1 non trovato in archivio"}}) {
        sql(change);
        scan(station, "%BL00001001");
        EXPECT_THAT(user.read(), ElementsAre(refusal));
        EXPECT_EQ(lastActivity(station), QString("- %BL00001001: ") + refusal);
    }

    // With no note selected the scan only commits. An "Elab. OK" here also shows that the three
    // refused scans left the order uncommitted, since a second commitment would be refused.
    click(station, "ButtonAnnullaSelezDDT");
    scan(station, "%BL00001001");
    EXPECT_EQ(lastActivity(station), "- %BL00001001: Elab. OK");
    EXPECT_THAT(rows("select SCARICATO, FATTURATO from ORDC where NDOCUMENTO = '1001'"),
                ElementsAre("1|null"));
}

TEST_F(WorkOrdersTest, AMissingStockCompanionShowsInTheActivityLog)
{
    // The scan finds an order by its TIPORICHIESTA, so this bare row is enough and no import is
    // run.
    sql("insert into ORDC (ID, TIPORICHIESTA) values (100, '%1')");
    QWidget* station = openStation();
    TFile::Delete("libTorviElab.so");
    scan(station, "%1");
    // This library can be loaded but lacks the function, so the second scan gets one step further
    // than the first.
    QFile::link("libMirtul.so", "libTorviElab.so");
    scan(station, "%1");
    EXPECT_EQ(textOf(station, "MemoAttivita"),
              "- %1: Non trovato il file \"TorviElab.dll\"\n"
              "- %1: Non trovata funzione \"AnteImpegnoArticoliOrdC\" nel file \"TorviElab.dll\"");
}

TEST_F(Station, AFulfilmentThatMeetsALockLeavesNothingBehind)
{
    const auto everything = [this] {
        return rows("select * from DDT") + rows("select * from RIGHEDDT") + rows("select * from MOVORD") +
               rows("select * from ORDC") + rows("select * from PROGMAG");
    };
    // Committed before the snapshot, because committing itself changes ORDC.
    const int order = committedOrder("1001");
    const QStringList before = everything();
    for (auto [table, step] : {std::pair{"DDT", "conflict"},
                               {"MOVORD", "Errore durante aggiornamento mov. ord.\r"},
                               {"ORDC", "Errore durante aggiornamento ordine (testata)\r"},
                               {"PROGMAG", "Errore durante il ricalcolo progressivi\r"}}) {
        // Setting ID to itself takes the lock without altering a value. The lock lasts for one
        // pass, so each attempt meets a single locked table, and whatever it wrote before stopping
        // must be undone for the snapshot to match.
        const auto lock = lockWith(QString("update ") + table + " set ID = ID");
        EXPECT_THAT(fulfil(order), HasText(step));
        EXPECT_EQ(everything(), before) << table;
    }
    EXPECT_EQ(fulfil(order), done);
    EXPECT_EQ(fulfil(order), "Ordine non impegnato o già totalmente evaso (mov. ord.)");

    QWidget* station = openStation();
    selectFirstNote(station);
    // Held until the test ends. Order 1002 can still be committed, and that commitment stands when
    // the fulfilment after it fails, hence SCARICATO 1 with FATTURATO null.
    const auto lock = lockWith("update DDT set ID = ID");
    scan(station, "%BL00001002");
    EXPECT_THAT(user.read(), ElementsAre(HasText(
                                 "Impossibile effettuare l'evasione dell'ordine con il DDT selezionato\r")));
    EXPECT_EQ(lastActivity(station), "- %BL00001002: Elab. OK");
    EXPECT_THAT(
        rows("select NDOCUMENTO, FATTURATO from ORDC where SCARICATO = 1 and NDOCUMENTO > '1000' order by 1"),
        ElementsAre("1001|1", "1002|null"));
}

TEST_F(Station, AFreshNoteTakesTheOrdersTermsAndThenHoldsOthersToThem)
{
    const QString header =
        "select CODICEPAGAMENTO, BANCA, INFO1, INFO3, COLLI, SPESETRASPORTO, NOTE from DDT";
    sql("update DDT set CODICEPAGAMENTO = 9, SPESETRASPORTO = 0.125, NOTE = 'sua';"
        "update ORDC set CODICEPAGAMENTO = 1, BANCA = 'd''Alba', INFO1 = NDOCUMENTO, INFO3 = NDOCUMENTO, COLLI = 2,"
        "    SPESETRASPORTO = 2, NOTE = NDOCUMENTO;"
        "update LINEE set RIFINDOCDEST = 'Vs. ordine NUMERODOC' where NOME = 'ORDC'");
    // The first order's payment 1 replaces the note's 9, while costs are added: 0.125 + 2 = 2.125,
    // read back as 2,12. The order's notes go on a new line after the note's own.
    EXPECT_EQ(fulfil(committedOrder("1002")), done);
    EXPECT_THAT(rows(header), ElementsAre("1|d´Alba|null|1002|null|2,12|sua\r\n1002"));

    const int second = committedOrder("1004");
    sql("update ORDC set CODICEPAGAMENTO = 2, BANCA = 'Altra'");
    EXPECT_EQ(fulfil(second),
              "Pagamento:\r\tOrd. = \"2\"\r\tDDT = \"1\"\r\nBanca:\r\tOrd. = \"Altra\"\r\tDDT = \"d´Alba\"");

    // A null payment and an empty bank do not count as a difference, so the note keeps 1 and
    // d´Alba.
    sql("update ORDC set CODICEPAGAMENTO = null, BANCA = ''; update LINEE set DISABILITARIPNOTEDAORDADDT = 1;"
        "update MOVORD set QUANTITAEVASA = RIFNRIGADOC * 2 where RIFIDDOC = :id; update RIGHEORDC set CODIVA = 4",
        {{"id", second}});
    // With these on, INFO1 and COLLI, null after the first order, are filled, and the second order
    // adds its row without a reference row ahead of it.
    for (const char* setting : {"EscludiRifOrdInDDTFT", "Info1OrdCSuDDT", "PopolaTraspDDT"})
        setSetting(setting, "1");
    EXPECT_EQ(fulfil(second), done);
    EXPECT_THAT(rows(header), ElementsAre("1|d´Alba|1004|1002|2|4,12|sua\r\n1002"));
    EXPECT_THAT(
        rowsOnLine("DDT", "NRIGA, coalesce(CODICEARTICOLO, DESCRIZIONE), QUANTITAINCIFRE, CODIVA"),
        ElementsAre("1|Vs. ordine 1002|null|null", "2|BA200.2|2|22", "3|BA200.2|5|22", "4|AB400.3|2|4"));
}

TEST_F(Station, ChecksTheOrdersLineAndTheExemption)
{
    EXPECT_EQ(fulfil(scalar("select max(ID) from ORDC").integer()), "Ordine non impegnato (testata)");
    const int order = committedOrder("1002");
    sql("update LINEE set NOME = 'ALTRA' where NOME = 'ORDC'");
    EXPECT_EQ(fulfil(order), "Linea ordine \"ORDC\" non trovata");
    sql("update LINEE set NOME = 'ORDC', LINEADESTINAZIONE = 'DDT2' where NOME = 'ALTRA'");
    EXPECT_EQ(fulfil(order),
              "Linea ordine \"ORDC\" non configurata per essere riversata nella linea DDT \"DDT\"");

    sql("update LINEE set LINEADESTINAZIONE = 'DDT'; update DDT set GENERARENOTEESENZIONE = 1;"
        "update ORDC set GENERARENOTEESENZIONE = 0");
    EXPECT_THAT(fulfil(order), HasText("Genera note esenzione:"));
    // The differing exemption flags no longer stop the fulfilment, which now goes on to need an
    // exemption code.
    setSetting("EsDocPiuRecente", "1");
    EXPECT_THAT(fulfil(order), HasText("Codice IVA esenzione non configurato"));
    setSetting("CodiceIVAEsenzione", "8");
    EXPECT_EQ(fulfil(order), done);
    // Row 1 of the note is the reference to the order, so row n of the order lands on row n + 1.
    EXPECT_THAT(rows("select O.CODIVA, D.CODIVA from RIGHEORDC O join RIGHEDDT D on D.NRIGA = O.NRIGA + 1 "
                     "where O.CODICEDOCUMENTO = :id",
                     {{"id", order}}),
                ElementsAre("8|22", "8|22"));
}

} // namespace
} // namespace torvi::test
