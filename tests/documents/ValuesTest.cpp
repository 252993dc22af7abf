#include "DocumentsTest.h"
#include "documents/values/NoteTags.h"

namespace torvi::test {
namespace {

using documents::SyncOutcome;

/// Production 5, launch 50, made 4 bags (serial B1) from hides S12 and S1 for row 2 of order 9. The hides
/// came on rows 1 and 2 of a purchase invoice.
class Values : public DocumentsTest {
protected:
    Values()
    {
        setSetting("CausaleScaricoProduzione", "SP");
        setSetting("CausaleCaricoProduzione", "CP");
        insert("LINEE (NOME, TIPO)", {"'ACQ', 'FCAR'", "'ORD', 'ORDC'"});
        insert("APERTUREMAG (MAGAZZINO, IDAPERTURA, DATAAPERTURA)",
               {"1, 2, '2024-01-01'", "1, 3, '2023-01-01'"});
        insert(
            "CAUMAG1 (CODICE, MOVIMENTAQPRESENTE, MOVIMENTAQACQUISTATA, AGGIORNAPREZZOMEDIO, AGGIORNAULTIMOPACQ)",
            {"'AC', 1, 1, 1, 1", "'CP', 1, 1, 1, 1", "'SP', -1, 0, 0, 0"});
        insert(
            "SERIALI (ID, SERIALE, CODICEARTICOLO, LINEACREAZIONE, IDDOCCREAZIONE, NRIGACREAZIONE, NUMERODOC, DATADOC, VALORE_INIZIALE)",
            {"1, 'S1', 'PELLE', 'ACQ', 3, 1, '77', '2024-02-01', 1",
             "2, 'S12', 'FODERA', 'ACQ', 3, 2, '77', '2024-02-01', 2",
             "3, 'B1', 'BORSA', 'ORD', 3, 1, null, null, 9"});
        insert("RIGHEFATTURECAR (CODICEFATTURA, NRIGA, IMPORTO, QUANTITA, RIFMOVMAG)",
               {"3, 1, 101, 8, 1", "3, 2, 5.35, 2, 0"});
        insert(
            "MOVMAG (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, NUMEROSERIALE, QUANTITA, PREZZO, INFO1, RIFNRIGADOC)",
            {"1, 1, '2024-02-01', 'AC', 'PELLE', 'S1', 8, 1, null, 1",
             "2, 1, '2024-03-01', 'SP', 'PELLE', 'S1', 3, 1, 'RIFL5', null",
             "3, 1, '2024-03-01', 'SP', 'FODERA', 'S12', 4, 2, 'RIFL5', null",
             "4, 1, '2024-03-01', 'CP', 'BORSA', 'B1', 4, 9, 'RIFL5', null"});
        insert("STOPRODUZ (CODICE, DATA, IDDOC, LINEADOC)", {"5, '2024-03-01', 9, 'ORD'"});
        insert("RSTOPRODUZ", {"5, 50, 'B1', 'BORSA', 9, 4, 2"});
        insert("STOPRODUZMATER", {"5, 50, 'S12', 'FODERA', 2, 0", "5, 50, 'S1', 'PELLE', 1, 3"});
        insert("STOPRODUZLAV", {"5, 50, 'TAGLIO', 1, 4"});
        insert("RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, QUANTITAINCIFRE)", {"9, 2, 'BORSA', 4"});
    }

    void setNote(const QString& note) { sql("update RIGHEORDC set NOTE = :note", {{"note", note}}); }
    QString note() { return scalar("select NOTE from RIGHEORDC").text(); }
    QString listed(const QString& select) { return rows(select).join(u' '); }
    QString serialValues() { return listed("select VALORE_INIZIALE, VALORE_TMP from SERIALI order by ID"); }
    QString prices() { return listed("select PREZZO from MOVMAG order by ID"); }
    QString progressives()
    {
        return listed("select CODICE, IDAPERTURA, QUANTITAPRESENTE, PREZZOMEDIO from PROGMAG order by 1");
    }
    /// Steps, materials and products.
    QString launchValues()
    {
        return listed("select VALORE from STOPRODUZLAV union all select VALORE from STOPRODUZMATER "
                      "union all select VALORE_UNITARIO_DA_COMANDA from RSTOPRODUZ");
    }
    bool revalueBag() { return module().StepCambioValoriSuComandaProduzione("B1"); }
};

TEST_F(Values, AncestryRepeatsSharedAncestorsAndSurvivesACycle)
{
    insert("STOPRODUZ (CODICE, DATA)", {"6, '2024-04-01'", "7, '2024-05-01'"});
    insert("RSTOPRODUZ (CODICEPRODUZ, IDLANCIOMATER, SERIALE)", {"6, 60, 'KIT'", "7, 70, 'KIT'"});
    insert("STOPRODUZMATER (CODICEPRODUZ, IDLANCIO, SERIALE)",
           {"6, 60, 'B1'", "7, 70, 'KIT'", "7, 70, 'B1'"});
    const auto ancestry = [&](const QString& serial) {
        QStringList links;
        for (const auto& link : module().CalcolaAscendenze(serial))
            links << link.serial + u'<' + link.ascendant;
        return links.join(u' ');
    };
    EXPECT_EQ(ancestry("KIT"), "KIT<B1 B1<S1 B1<S12 KIT<KIT KIT<B1 B1<S1 B1<S12");
    EXPECT_EQ(ancestry("S1"), "S1<");
}

TEST_F(Values, RootsTakeThePriceOfTheirPurchase)
{
    const auto links = module().CalcolaAscendenze("B1");
    EXPECT_FALSE(module().RicalcolaValoriStep({{"", "B1"}}));
    EXPECT_TRUE(module().RicalcolaValoriStep(links));
    EXPECT_EQ(serialValues(), "12,62|12,62 2,68|2,68 9|null"); // 12.625 and 2.675, to the even cent
    EXPECT_EQ(prices(), "12,62 1 2 9");
    EXPECT_EQ(progressives(), "PELLE|2|5|12,62");
    EXPECT_FALSE(module().RicalcolaValoriStep(links));

    sql("update MOVMAG set PREZZO = 3 where ID = 1");
    session().IBTransaction1.restart();
    db::Transaction meanwhile(otherWorkstation());
    meanwhile.execute("update PROGMAG set PREZZOMEDIO = 3");
    meanwhile.commit();
    EXPECT_TRUE(module().RicalcolaValoriStep(module().CalcolaAscendenze("S1")));
    sql("update RIGHEFATTURECAR set QUANTITA = nullif(NRIGA - 1, 1)");
    EXPECT_FALSE(module().RicalcolaValoriStep(links));
}

TEST_F(Values, RootsStopAtAMovementOfAnotherRowOrAFailedWrite)
{
    const auto links = module().CalcolaAscendenze("B1");
    sql("update MOVMAG set RIFNRIGADOC = 2");
    EXPECT_EQ(
        errorOf([&] { module().RicalcolaValoriStep(links); }),
        "Impossibile riconciliare il seriale \"S1\" con il documento N° \"77\" del 01/02/2024, linea \"ACQ\"");

    sql("alter table SERIALI add check (VALORE_TMP is distinct from 7); alter table PROGMAG add check (CODICE = '')");
    const auto write = [&](double value) {
        return errorOf([&] {
            module().StepCambioValoriSuFatturaAcquisto({"S1", "PELLE", value, {1, 1, 2}});
        });
    };
    EXPECT_THAT(write(7), HasText("Impossibile ricalcolare il valore del seriale \"S1\"\r"));
    EXPECT_EQ(serialValues() + prices(), "1|null 2|null 9|null1 1 2 9");
    EXPECT_THAT(write(8), HasText("Impossibile ricalcolare i progressivi dell'articolo \"PELLE\"\r"));
    EXPECT_EQ(prices(), "8 1 2 9");
}

TEST(NoteTags, TellProductsMaterialsAndSteps)
{
    const auto read = [](const QString& note) {
        const auto agreed = documents::agreedValues(note, {"RIGA", "R", 0, 4});
        QStringList lists;
        for (const auto& items : {agreed.products, agreed.materials, agreed.steps}) {
            QString& list = lists.emplace_back();
            for (const auto& item : items)
                list +=
                    QString("(%1 %2 %3 %4)").arg(item.code, item.serial).arg(item.value).arg(item.quantity);
        }
        return lists.join(u'|');
    };
    const std::pair<const char*, const char*> cases[] = {
        {"x><SER:S0;1><ART:A;B> <SER:S1;2,5;9><SER:S2;3><Q UDM2:0><Q UDM2:1,5><Q UDM2:7><lav:L;1><LAV:T;12.5><LAV:U;1",
         "(RIGA R 0 4)|(A;B S1 2.5 1.5)|(T  0 4)"},
        {"<ART:><SER:S1;2><LAV:T;1><LAV:U<LAV:V;1>", "(RIGA R 0 4)|(  0 0)|(T  1 4)"},
        {"<Q UDM2:9><ART:A><FIN:F;3><SER:S1;2><Q UDM2:2><FIN:G>", "(F  3 2)(G  0 0)|(RIGA R 0 4)|"},
    };
    for (const auto& [note, lists] : cases)
        EXPECT_EQ(read(note), lists) << note;
}

TEST(NoteTags, NameEachSerialOnceWhateverItsCase)
{
    EXPECT_EQ(documents::taggedSerials("<ART:A><SER:S1;1> <SER:S12;2><SER:s1;3><SER:S9"),
              QStringList({"S1", "S12"}));
}

TEST_F(Values, ASingleProductIsWorthItsStepsAndMaterials)
{
    setNote("<ART:PELLE><SER:S1;12,55><ART:FODERA><SER:S12;2><LAV:TAGLIO;1,5>");
    EXPECT_FALSE(module().StepCambioValoriSuComandaProduzione("S1"));
    EXPECT_TRUE(revalueBag());
    EXPECT_EQ(launchValues(), "1,5 2 12,55 12,912"); // (1.5 * 4 + 2 * 4 + 12.55 * 3) / 4 = 12.9125
    EXPECT_EQ(prices(), "1 12,55 2 12,912");
    EXPECT_EQ(serialValues(), "1|null 2|null 12,912|12,912");
    EXPECT_EQ(progressives(), "BORSA|2|4|12,912 PELLE|2|5|1");
    EXPECT_FALSE(revalueBag());
}

TEST_F(Values, SeveralProductsTakeTheirOwnTags)
{
    insert("RSTOPRODUZ", {"5, 50, 'Z1', 'ZAINO', 20, 1, 2"});
    insert("MOVMAG (ID, MAGAZZINO, CAUSALE, CODICEARTICOLO, NUMEROSERIALE, PREZZO, INFO1)",
           {"5, 1, 'CP', 'ZAINO', 'Z1', 20, 'RIFL5'"});
    setNote("<FIN:BORSA;9><LAV:TAGLIO;3>");
    EXPECT_TRUE(revalueBag());
    EXPECT_EQ(launchValues(), "3 2 1 9 20");

    setNote("<FIN:ZAINO;25><FIN:BORSA;11><FIN:BORSA;99>");
    sql("alter table MOVMAG add check (PREZZO <> 25)");
    EXPECT_THAT(errorOf([&] { revalueBag(); }),
                HasText("Errore interno durante l'aggiornamento del movimento ID \"5\":\r"));
    EXPECT_EQ(launchValues(), "3 2 1 11 20");
}

TEST_F(Values, AnInconsistentProductionIsRefusedBeforeAnyWrite)
{
    setNote("<ART:PELLE><SER:S1;5>");
    const std::pair<const char*, const char*> cases[] = {
        {"alter table STOPRODUZMATER add check (VALORE < 5)",
         "Errore interno durante l'aggiornamento della materia \"S1\" nel lancio produzione 50:\r"},
        {"update RIGHEORDC set QUANTITAINCIFRE = 0",
         "La comanda collegata alla produzione 5 non ha una quantità"},
        {"update RIGHEORDC set NOTE = null",
         "La riga 2 della comanda collegata alla produzione 5 non ha informazioni nelle note"},
        {"update LINEE set TIPO = 'FT'", "La comanda collegata alla produzione 5 non è stata trovata"},
        {"update LINEE set TIPO = 'PREV'", "Tipo di linea \"PREV\" non gestito"},
        {"delete from LINEE",
         "La comanda collegata alla produzione 5 fa riferimento ad una linea non codificata"},
        {"update MOVMAG set INFO1 = 'RIFL55' where ID = 3",
         "La produzione 5 presenta un'irregolarità nei movimenti"},
        {"delete from TABX where TESTO = 'CP'", "Causale carico produzione non configurata"},
        {"delete from TABX", "Causale scarico produzione non configurata"},
    };
    for (const auto& [damage, failure] : cases) {
        sql(damage);
        EXPECT_THAT(errorOf([&] { revalueBag(); }), HasText(failure));
    }
    EXPECT_EQ(launchValues(), "1 2 1 9");
}

TEST_F(Values, AMaterialsValueReachesItsOwnTagAndItsLaunch)
{
    sql("update SERIALI set VALORE_TMP = 12.5 where SERIALE = 'S1'");
    const std::tuple<const char*, const char*, SyncOutcome> cases[] = {
        {"<SER:S12;2>", "<SER:S12;2>", SyncOutcome::Unchanged},
        {"<SER:S12;2> <SER:S1;1> <SER:S1;1>", "<SER:S12;2> <SER:S1;12,5> <SER:S1;1>", SyncOutcome::Updated},
        {"<SER:S1>", "<SER:S1;12,5>", SyncOutcome::Updated},
        {"<SER:S1;1", "<SER:S1;1", SyncOutcome::Updated},
        {"<SER:S1;1 <LAV:T;2>", "<SER:S1;1 <LAV:T;2>", SyncOutcome::Updated},
    };
    for (const auto& [before, after, outcome] : cases) {
        sql("update STOPRODUZMATER set VALORE = null where SERIALE = 'S1'");
        setNote(before);
        EXPECT_EQ(module().SincroValoreSerMatPrima("S1"), outcome) << before;
        EXPECT_EQ(note(), after);
        EXPECT_EQ(launchValues(), outcome == SyncOutcome::Updated ? "1 2 12,5 9" : "1 2 null 9") << before;
    }
    EXPECT_EQ(module().SincroValoreSerMatPrima("S1"), SyncOutcome::Unchanged);
    EXPECT_EQ(module().SincroValoreSerMatPrima("S"), SyncOutcome::NoSuchSerial);
    sql("update SERIALI set VALORE_TMP = 0");
    EXPECT_EQ(module().SincroValoreSerMatPrima("S1"), SyncOutcome::NoValue);
}

TEST_F(Values, ARowsSerialsAreSynchronisedUntilOneFails)
{
    sql("update SERIALI set VALORE_INIZIALE = ID + 5; alter table STOPRODUZMATER add check (VALORE <> 7)");
    setNote("<SER:IGNOTO;1><SER:S1;1><SER:S12;2>");
    EXPECT_EQ(module().SincroValoriSerMatPrima("ORD", 9, 2), SyncOutcome::Updated);
    EXPECT_THAT(
        user.read(),
        ElementsAre(HasText(
            "Impossibile effettuare il sincro valori:\rAggiornamento valore materia prima nel lancio 50 per il seriale S12 fallito\r")));
    EXPECT_EQ(note(), "<SER:IGNOTO;1><SER:S1;6><SER:S12;2>");
    EXPECT_EQ(module().SincroValoriSerMatPrima("ORD", 9, 404), SyncOutcome::Unchanged);
}

} // namespace
} // namespace torvi::test
