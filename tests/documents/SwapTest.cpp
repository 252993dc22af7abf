#include "DocumentsTest.h"
#include "platform/files/Files.h"
#include "platform/text/Windows1252.h"

namespace torvi::test {
namespace {

/// Serial P is reserved on delivery note 1, and E'1 on note 2; each has its order, movement and reservation.
class Swap : public DocumentsTest {
protected:
    Swap()
    {
        insert("LINEE (NOME, MAGAZZINOCOLLEGATO)", {"'DDT1', 3", "'ORD', 3", "'Lista1', 3", "'ALTRO', 4"});
        insert("DDT (ID, LINEA, NDOCUMENTO, DATADOCUMENTO)",
               {"1, 'DDT1', '0012/A', '2024-03-05'", "2, 'DDT1', '13', '2024-03-06'"});
        insert("RIGHEDDT (CODICEDOCUMENTO, NRIGA, SERIALE, RIFMOVORD)",
               {"1, 4, 'P', 11", "2, 5, 'E''1', 12"});
        insert("ORDC (ID, LINEA, NDOCUMENTO, DATADOCUMENTO)",
               {"21, 'ORD', '7', '2024-01-02'", "22, 'ORD', '8', '2024-01-03'"});
        insert("RIGHEORDC (CODICEDOCUMENTO, NRIGA, SERIALE)", {"21, 1, 'P'", "22, 2, 'E''1'"});
        insert(
            "MOVORD (ID, MAGAZZINO, NUMEROSERIALE, RIFIDDOC, RIFLINEADOC, RIFNUMDOC, RIFDATADOC, RIFNRIGADOC)",
            {"11, 3, 'P', 21, 'ORD', '7', '2024-01-02', 1",
             "12, 3, 'E''1', 22, 'ORD', '8', '2024-01-03', 2"});
        insert("P_ORDINI", {"'a', 'AUTORIZZATO', 3", "'b', 'CONFERMA AGE', 3"});
        insert("P_STOINSCAR", {"31, 'a', 'P', '1'", "32, 'b', 'E''1', '1'"});
        insert("ANASERMAG",
               {"'P', 'BORSA', '038', 'IMPEGNATO', 1, 1, 2, 3, 4, 'DDT1', 5, 6, 'DDT1'",
                "'E''1', 'BORSA', '038', '', 0, null, null, null, null, null, null, null, 'ALTRO'"});
        session().SettaParametro("Directory bin", installation.folder("bin"));
    }

    bool swap() { return module().SwapSerialiDDT(1, "P", "E'1"); }

    /// The serials of the notes, orders, movements and reservations, the reserved side first.
    QString places()
    {
        return rows("select SERIALE from RIGHEDDT union all select SERIALE from RIGHEORDC union all "
                    "select NUMEROSERIALE from MOVORD union all select CODICEBARCODE from P_STOINSCAR")
            .join(u' ');
    }

    QStringList everything()
    {
        return QStringList(places()) + rows("select * from ANASERMAG") + rows("select ID from LOGSWAP");
    }

    QString shippedSideOfTheLog()
    {
        return rows(
                   "select ELINEADDT, EDATADDT, ENUMERODDT, ENRIGADDT, ERIFMOVORD, ELINEAORD, EDATAORD, ENUMEROORD, "
                   "ENRIGAORD, EIDINSP_STOINSCAR from LOGSWAP order by ID")
            .last();
    }
};

TEST_F(Swap, ExchangesEveryPlaceAndLeavesScriptsThatDoTheSame)
{
    setSetting("StoFileSwap", "1");
    const QStringList before = everything();
    EXPECT_TRUE(swap());
    const QStringList after = everything();
    EXPECT_THAT(after, ElementsAre("E'1 P E'1 P E'1 P E'1 P",
                                   "P|BORSA|038|null|0|null|null|null|null|null|null|null|DDT1",
                                   "E'1|BORSA|038|IMPEGNATO|1|1|2|3|4|DDT1|5|6|ALTRO", "1"));
    EXPECT_EQ(shippedSideOfTheLog(), "DDT1|06/03/2024|13|5|12|ORD|03/01/2024|8|2|32");

    const QString folder = installation.path("bin/StoSwap/DDT1 0012_A 05 03 2024/4/");
    EXPECT_EQ(files::read(folder + "Evaso/RIGHEDDT.SQL"),
              "UPDATE RIGHEDDT SET\r\nSERIALE='E''1'\r\nWHERE (CODICEDOCUMENTO='1')\r\nAND(NRIGA='4')\r\n");
    EXPECT_THAT(files::read(folder + "Prenotato/ANASERMAG.SQL"),
                HasText("SET\r\nSTATUS=NULL,\r\nPRESENTE='0',\r\n"));

    setSetting("StoFileSwap", "0");
    sql("update P_ORDINI set STATUS = 'AUTORIZZATO'");
    EXPECT_TRUE(module().SwapSerialiDDT(1, "E'1", "P"));
    EXPECT_EQ(places(), before.first());
    sql("delete from LOGSWAP; set generator IDLOGSWAPCOUNTER to 0");
    sql(text::fromWindows1252(files::read(folder + "LOGSWAP.SQL")));
    for (const char* side : {"Evaso/", "Prenotato/"}) {
        for (const QString& name : TDirectory::GetFiles(folder + side))
            sql(text::fromWindows1252(files::read(folder + side + name)));
    }
    EXPECT_EQ(everything(), after);
    EXPECT_THAT(
        rows(
            "select OPERATORE, CODICEARTICOLO, ESTENSIONEARTICOLO, CODICESERIALEPRENOTATO, CODICESERIALEEVASO, PLINEADDT, PDATADDT, "
            "PNUMERODDT, PNRIGADDT, PRIFMOVORD, PLINEAORD, PDATAORD, PNUMEROORD, PNRIGAORD, PIDINSP_STOINSCAR from LOGSWAP"),
        ElementsAre("1|BORSA|038|P|E'1|DDT1|05/03/2024|0012/A|4|11|ORD|02/01/2024|7|1|31"));
}

TEST_F(Swap, SeeksTheShippedSerialOnMovementsAndThenOnOrders)
{
    const std::array<const char*, 3> cases[] = {
        {"update DDT set LINEA = 'Lista1' where ID = 2", "E'1 E'1 E'1 P E'1 P E'1 P",
         "null|null|null|null|12|ORD|03/01/2024|8|2|32"},
        {"update MOVORD set MAGAZZINO = 4 where ID = 12", "E'1 E'1 E'1 P E'1 E'1 E'1 P",
         "null|null|null|null|null|ORD|03/01/2024|8|2|32"},
        {"update ORDC set LINEA = 'ALTRO' where ID = 22; update P_STOINSCAR set STATUS = '0'",
         "E'1 E'1 E'1 E'1 E'1 E'1 P E'1", "null|null|null|null|null|null|null|null|null|null"},
    };
    for (const auto& [change, serials, log] : cases) {
        sql("update RIGHEDDT set SERIALE = trim(iif(NRIGA = 4, 'P', 'E''1')); update RIGHEORDC set SERIALE = trim(iif(NRIGA = 1, 'P', 'E''1'));"
            "update MOVORD set NUMEROSERIALE = trim(iif(ID = 11, 'P', 'E''1')); update P_STOINSCAR set CODICEBARCODE = trim(iif(IDSESSIONE = 'a', 'P', 'E''1'))");
        sql(change);
        EXPECT_TRUE(swap());
        EXPECT_EQ(places(), serials) << change;
        EXPECT_EQ(shippedSideOfTheLog(), log) << change;
    }
    EXPECT_FALSE(TDirectory::Exists(installation.path("bin/StoSwap")));
}

TEST_F(Swap, LeavesTheDatabaseAsItWasWhicheverWriteFails)
{
    const std::pair<const char*, const char*> cases[] = {
        {"insert into LOGSWAP (ID) values (1)", "la storicizzazione dello swap seriali"},
        {"delete from RIGHEORDC where NRIGA = 1",
         "lo swap nell'ordine del seriale prenotato con quello evaso"},
        {"delete from RIGHEDDT where NRIGA = 4", "lo swap nel DDT del seriale prenotato con quello evaso\r"},
        {"delete from MOVORD where ID = 11",
         "lo swap nel movimento ordine del seriale prenotato con quello evaso"},
        {"delete from P_STOINSCAR where IDSESSIONE = 'a'",
         "lo swap nel portale del seriale prenotato con quello evaso"},
        {"delete from RIGHEORDC where NRIGA = 2",
         "lo swap nell'ordine del seriale evaso con quello prenotato"},
        {"delete from RIGHEDDT where NRIGA = 5", "lo swap nel DDT del seriale evaso con quello prenotato"},
        {"delete from MOVORD where ID = 12",
         "lo swap nel movimento ordine del seriale evaso con quello prenotato"},
        {"delete from P_STOINSCAR where IDSESSIONE = 'b'",
         "lo swap nel portale del seriale evaso con quello prenotato"},
        {"delete from ANASERMAG where PRESENTE = 0",
         "lo swap nel seriale evaso con i dati del seriale prenotato"},
        {"delete from ANASERMAG where PRESENTE = 1",
         "lo swap nel seriale evaso con i dati del seriale prenotato"},
    };
    const QStringList before = everything();
    for (const auto& [anotherUsersWork, failure] : cases) {
        const auto lock = lockWith(anotherUsersWork);
        EXPECT_FALSE(swap());
        session().IBTransaction1.commit();
        EXPECT_THAT(user.read(), ElementsAre(HasText(QString("Errore interno durante ") + failure)));
        EXPECT_EQ(everything(), before) << anotherUsersWork;
    }
    EXPECT_THAT(files::read("Errore.sql"), HasText("WHERE CODICEBARCODE='P'"));

    EXPECT_FALSE(module().SwapSerialiDDT(2, "P", "E'1"));
    setSetting("StoFileSwap", "1");
    installation.folder("bin/StoSwap/DDT1 0012_A 05 03 2024/4/Prenotato/MOVORD.SQL");
    EXPECT_FALSE(swap());
    EXPECT_THAT(user.read(), ElementsAre(HasText(cases[2].second), HasText(cases[7].second)));
    EXPECT_EQ(everything(), before);
}

TEST_F(Swap, IsRefusedAfterUnloadingOrAcrossWarehouses)
{
    sql("update DDT set SCARICATO = 2 - ID");
    EXPECT_EQ(module().SwappingConsentito("P", 3), "Seriale P associato ad un DDT già scaricato");
    EXPECT_EQ(module().SwappingConsentito("P", 4), std::nullopt);
    EXPECT_EQ(module().SwappingConsentito("E'1", 3), std::nullopt);

    EXPECT_EQ(
        module().SwappingMagCorretto("E'1", "P"),
        "Il seriale evaso E'1 fa riferimento al magazzino 4, mentre il seriale prenotato P fa riferimento al magazzino 3");
    sql("update ANASERMAG set RIFLINEADOCINGRESSO = 'ORD' where PRESENTE = 0");
    EXPECT_EQ(module().SwappingMagCorretto("E'1", "P"), std::nullopt);
}

} // namespace
} // namespace torvi::test
