#include "DocumentsTest.h"
#include "platform/files/Files.h"

namespace torvi::test {
namespace {

class Totals : public DocumentsTest {
protected:
    Totals()
    {
        insert("CODIVA (CODICE, ALIQUOTA, DESCRIZIONERIDOTTA)",
               {"22, 22, 'IVA 22'", "10, 10, 'IVA 10'", "8, 0, 'N.I. art.8,c.1 l.a'", "4, 4, null",
                "5, 5, null", "20, 20, null"});
    }

    /// 1000 at 10%, 200 exempt and 100.55 at 22%, less 19%, with charges of 15.
    void storeInvoice(const QString& header, const QString& rowTable)
    {
        insert(
            header +
                " (ID, PERCSCONTO, SCONTO2, SPESEBANCARIE, SPESETRASPORTO, SPESEIMBALLO, RITACC, ENASARCO, ARROTONDAMENTO, IMPONIBILE4)",
            {"1, 10, 10, 2, 10, 3, 20, 5, -0.01, 99"});
        insert(rowTable + " (CODICEFATTURA, NRIGA, CODIVA, IMPORTO)",
               {"1, 1, 22, 100.55", "1, 2, 10, 600", "1, 3, 8, 200", "1, 4, 10, 400", "1, 5, null, 5000",
                "2, 1, 22, 7000"});
    }

    /// The first four VAT slots, then the totals.
    QStringList summary(const QString& header)
    {
        QStringList lines;
        for (const char* slot : {"1", "2", "3", "4"})
            lines << rows(QString("select CODIVA#, IMPONIBILE#, PERCIVA#, IMPOSTA#, ESENZIONE# from ")
                              .replace(u'#', slot) +
                          header);
        return lines +
               rows(
                   "select TOTALEMERCE, NETTOMERCE, TOTALEIMPONIBILE, TOTALEIVA, TOTALEDOCUMENTO, TOTNETTODAPAGARE from " +
                   header);
    }

    const QString unused = "null|null|null|null|null";
};

TEST_F(Totals, TaxAnInvoicesChargesWithItsLargestCodeOrAtItsHighestRate)
{
    storeInvoice("FATTURE", "RIGHE");
    sql("update FATTURE set ARTICOLO15A = 7, ARTICOLO15B = 3");
    const QString exempt = "8|162|null|null|N.I. art.8.c.1 l.a";

    EXPECT_TRUE(module().CalcolaImportiTotaliFattura(1, true));
    EXPECT_THAT(summary("FATTURE"), ElementsAre("10|825|10|82,5|null", exempt, "22|81,45|22|17,92|null",
                                                unused, "1300,55|1053,45|1068,45|100,42|1172,86|1147,86"));
    setSetting("CriterioCodIVASpese", "1");
    EXPECT_TRUE(module().CalcolaImportiTotaliFattura(1, true));
    EXPECT_THAT(summary("FATTURE"), ElementsAre("10|810|10|81|null", exempt, "22|96,45|22|21,22|null", unused,
                                                "1300,55|1053,45|1068,45|102,22|1174,66|1149,66"));
}

TEST_F(Totals, TaxAPurchasesChargesAtItsLowestRate)
{
    storeInvoice("FATTURECAR", "RIGHEFATTURECAR");
    setSetting("CriterioCodIVASpese", "1");
    db::Transaction own(session().IBDatabase1);
    EXPECT_TRUE(module().CalcolaImportiTotaliFatturaCarTr(1, false, &own));
    EXPECT_EQ(scalar("select TOTALEMERCE from FATTURECAR"), db::null);

    own.commit();
    EXPECT_THAT(summary("FATTURECAR"),
                ElementsAre("22|81,45|22|17,92|null", "10|810|10|81|null", "8|177|null|null|N.I. art.8.c",
                            unused, "1300,55|1053,45|1068,45|98,92|1167,36|1142,36"));
}

TEST_F(Totals, StayAsTheyWereWhenTheyCannotBeWritten)
{
    insert("FATTURE (ID)", {"1"});
    EXPECT_TRUE(module().CalcolaImportiTotaliFattura(1, true));
    EXPECT_THAT(summary("FATTURE"), ElementsAre(unused, unused, unused, unused, "0|0|0|0|0|0"));

    sql("insert into RIGHE (CODICEFATTURA, NRIGA, CODIVA, IMPORTO) select 1, CODICE, CODICE, CODICE from CODIVA");
    EXPECT_FALSE(module().CalcolaImportiTotaliFattura(1, true));
    sql("delete from RIGHE where CODIVA = 22");
    auto lock = lockWith("update FATTURE set ID = 1");
    EXPECT_FALSE(module().CalcolaImportiTotaliFattura(1, true));
    EXPECT_FALSE(module().CalcolaTotIvatoCorrisp(404, true));
    EXPECT_THAT(user.read(), ElementsAre("Superato il numero massimo di codici IVA gestibili",
                                         "Errore interno durante il calcolo degli imponibili e delle imposte",
                                         "Errore interno durante il calcolo dei totali"));
    EXPECT_THAT(files::read("errore.sql"), HasText("update FATTURE"));
    EXPECT_EQ(scalar("select TOTALEMERCE from FATTURE").number(), 0);

    lock.reset();
    EXPECT_TRUE(module().CalcolaImportiTotaliFattura(1, true));
    EXPECT_THAT(rows("select CODIVA5, TOTALEMERCE from FATTURE"), ElementsAre("4|47"));
}

TEST_F(Totals, AddAReceiptsVatByCodeOrByPrice)
{
    insert("CORRISP (ID)", {"1"});
    insert("RCORRISP (CODICEDOCUMENTO, NRIGA, CODIVA, PREZZOUNITARIO, SCONTO, QUANTITAINCIFRE, IMPORTO)",
           {"1, 1, 22, 0.99, 12.5, 100, 86.63", "1, 2, 10, -5, null, 2, -10", "1, 3, null, 70, 0, 1, 70"});
    const QString totals = "select TOTALEIMPONIBILE, TOTALEIVATO from CORRISP";
    EXPECT_TRUE(module().CalcolaTotIvatoCorrisp(1, true));
    EXPECT_THAT(rows(totals), ElementsAre("76,63|94,69")); // 76.63 + 19.06 - 1

    setSetting("MetodoTotaliIvatiCorrisp", "1");
    EXPECT_TRUE(module().CalcolaTotIvatoCorrisp(1, true));
    EXPECT_THAT(rows(totals), ElementsAre("76,63|95")); // 100 * 1.06 - 2 * 5.50
}

TEST_F(Totals, TaxAnOrdersChargesAtItsHighestRate)
{
    insert("ORDC (ID, SPESETRASPORTO, SPESEIMBALLO)", {"1, 6, 4"});
    insert("RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODIVA, IMPORTO)",
           {"1, 1, 10, 1000", "1, 2, 22, 100", "1, 3, null, 1"});
    insert("ORDF (ID, SPESETRASPORTO)", {"1, 6"});
    EXPECT_EQ(module().CalcolaTotaleDaPagareOrdC(1), 1235.2);
    EXPECT_EQ(module().CalcolaTotaleDaPagareOrdF(1), 6);
}

} // namespace
} // namespace torvi::test
