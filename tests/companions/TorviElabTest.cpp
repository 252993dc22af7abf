#include "platform/process/Companion.h"
#include "support/CompanyTest.h"

#include <thread>

namespace torvi::test {
namespace {

constexpr char load[] = "AnteCaricaArticoliDDTF";
constexpr char unload[] = "AnteScaricaArticoliDDTC";
constexpr char commit[] = "AnteImpegnoArticoliOrdC";

class TorviElab : public SampleCompanyTest {
protected:
    void SetUp() override
    {
        sql(R"(
            insert into SERIALI (ID, SERIALE, CODICEARTICOLO) values (900, 'P1', 'PELLE');
            insert into DDTCAR (ID, LINEA, NDOCUMENTO, DATADOCUMENTO) values (900, 'IN', '77', '2001-02-03');
            insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, QUANTITAINCIFRE, PREZZOUNITARIO, SCONTO,
                SERIALE) values (900, 1, 'PELLE', 0.3, 50, 10, 'P1');
            insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, DESCRIZIONE) values (900, 2, 'solo testo');
            insert into DDT (ID, SCARICATO) values (900, 0);
            insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE, SERIALE)
                values (900, 1, 'PELLE', '', 0.1, 'P1');
            insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, QUANTITAINCIFRE, SERIALE)
                values (900, 2, 'PELLE', 0.2, 'P1');
            insert into ORDC (ID, LINEA) values (900, 'FILIALE');
            insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE)
                values (900, 4, 'BORSA', '380', 6))");
    }

    static QString call(const char* function, int documentId = 900)
    {
        const process::Companion library("TorviElab.dll");
        return errorOf([&] { library.function<void(int, int, int)>(function)(1, documentId, 0); });
    }
};

TEST_F(TorviElab, LoadsAndUnloadsAHideOnceEach)
{
    const QString stock =
        "select MAGAZZINO, IDAPERTURA, QUANTITAPRESENTE, PREZZOMEDIO, STATUSNEGATIVITA, QCAR, QSCAR, "
        "ULTIMA_ANOMALIA from PROGMAG join SERIALI on SERIALE = 'P1' where CODICE = 'PELLE'";
    EXPECT_EQ(call(load), "(no error)");
    EXPECT_EQ(call(load), "Documento già caricato");
    EXPECT_THAT(rows(stock), ElementsAre("1|1|0,3|45|0|0,3|0|null"));
    EXPECT_THAT(
        rows("select RIFLINEADOC, RIFNUMDOC, RIFDATADOC, RIFNRIGADOC, SCARICATO from MOVMAG M "
             "join RIGHEDDTCAR on RIFMOVMAG = M.ID join DDTCAR D on D.ID = RIFIDDOC where D.ID = 900"),
        ElementsAre("IN|77|03/02/2001|1|1"));

    EXPECT_EQ(call(unload), "(no error)");
    EXPECT_EQ(call(unload), "Documento già scaricato");
    EXPECT_THAT(rows(stock), ElementsAre("1|1|0|45|0|0,3|0,3|null"));
}

TEST_F(TorviElab, CommitsAnOrderInTheWarehouseOfItsLine)
{
    sql("insert into LINEE (NOME, MAGAZZINOCOLLEGATO) values ('FILIALE', 5)");
    EXPECT_THAT(call(commit), HasText("magazzino valido"));

    sql("insert into MAGAZZINI (CODICE) values (5)");
    EXPECT_EQ(call(commit), "(no error)");
    EXPECT_EQ(call(commit), "Documento già impegnato");
    EXPECT_THAT(
        rows("select SCARICATO, RIFLINEADOC, RIFNRIGADOC, ESTENSIONECODICEART, QUANTITAORDINATA, ORDINICLI "
             "from ORDC O join MOVORD on RIFIDDOC = O.ID join PROGMAG P on P.CODICE = CODICEARTICOLO "
             "where O.ID = 900 and P.MAGAZZINO = 5"),
        ElementsAre("5|FILIALE|4|380|6|6"));
}

TEST_F(TorviElab, LeavesNothingWhenItFailsAndOutlastsAShortLock)
{
    EXPECT_EQ(call(load, 901), "Documento non trovato");
    setSetting("CausaleScaricoDDT", "");
    EXPECT_THAT(call(unload), HasText("CausaleScaricoDDT"));

    sql("alter table MOVMAG add constraint MOVEMENT_NOT_TOO_SMALL check (QUANTITA > 0.5)");
    const QString refused = call(load);
    EXPECT_THAT(refused,
                testing::AllOf(HasText("MOVEMENT_NOT_TOO_SMALL"), testing::Not(HasText("At block"))));
    sql("alter table MOVMAG drop constraint MOVEMENT_NOT_TOO_SMALL");

    auto holder = lockWith("update SERIALI set QCAR = 1 where SERIALE = 'P1'");
    EXPECT_THAT(call(load), HasText("Aggiornamento seriale \"P1\"\r"));
    EXPECT_THAT(rows("select ID from MOVMAG where RIFIDDOC = 900 union all "
                     "select ID from DDTCAR where ID = 900 and SCARICATO is not null"),
                IsEmpty());

    const std::jthread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        holder->rollback();
    });
    EXPECT_EQ(call(load), "(no error)");
}

TEST_F(TorviElab, TakesOverTheFirstProgressivesThatAnotherStationMakesMeanwhile)
{
    auto holder =
        lockWith("insert into PROGMAG (ID, MAGAZZINO, IDAPERTURA, CODICE) values (9000, 1, 1, 'PELLE')");
    std::jthread other([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        holder->commit();
    });
    EXPECT_EQ(call(load), "(no error)");
    other.join();
    EXPECT_THAT(rows("select ID, QUANTITAPRESENTE from PROGMAG where CODICE = 'PELLE'"),
                ElementsAre("9000|0,3"));
}

} // namespace
} // namespace torvi::test
