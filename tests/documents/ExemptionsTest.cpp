#include "documents/einvoice/InvoiceTest.h"
#include "documents/exemptions/Letter.h"
#include "documents/exemptions/Plafond.h"
#include "session/helpers/Dates.h"
#include "support/Widgets.h"

namespace torvi::test {
namespace {

using namespace exemptions;

class Exemptions : public InvoiceTest {
protected:
    Exemptions()
    {
        setSetting("CodiceIVAEsenzione", "8");
        sql("update CLIENTI set PLAFOND = 1000");
    }

    void addExemptInvoice(int id, const char* type, QDate date, double amount)
    {
        sql("insert into FATTURE (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, CODICECLIENTE) values (:id, 'FT', :type, :date, 'C1')",
            {{"id", id}, {"type", type}, {"date", date}});
        addRow("Zaino", amount, exempt, id);
    }
};

TEST_F(Exemptions, AreWordedAndSummarised)
{
    addExemptInvoice(2, "FATTURA", day, 1500);
    addExemptInvoice(3, "NOTA", day.addDays(-1), 265.5);
    addExemptInvoice(4, "FATTURA", day.addDays(1), 7);
    addExemptInvoice(5, "FATTURA", QDate(2023, 12, 31), 7);
    sql("update CLIENTI set NUMPROTLETTESIVA = '4', DATALETTESIVA = '2024-01-02', NUMPROTINTLETTESIVA = '9'");
    session().SettaValoreMTabX("TestoEsenzione",
                               "VSNR del VSDATA, NSNR/NSNR del NSDATA, NRPROTAGEN DATAPROTAGEN");

    EXPECT_EQ(ComponiDicituraLettEs(session(), "C1", "P1", "oggi"), "4 del 02/01/2024, 9/9 del , P1 oggi");
    EXPECT_EQ(ComponiDicituraLettEs(session(), "C9", "P1", "oggi"), "");
    EXPECT_EQ(ComponiRiepilogoDatiEs(session(), "C1", day),
              "Rif. lettera cli.: N° \"4\" del 02/01/2024\rFine esenzione: \rPlafond: 1.000,00\r"
              "Plafond utilizzato con fatture finora emesse nell'anno corrente: 1.234,50\r");
    EXPECT_THAT(ComponiRiepilogoDatiEs(session(), "C9", day),
                HasText("cli.: \rFine esenzione: \rPlafond: 0,00"));
}

TEST_F(Exemptions, AreCheckedAgainstTheLetter)
{
    addExemptInvoice(2, "FATTURA", day, 0);
    addExemptInvoice(3, "NOTA", day, 0);
    using enum Verdict::Kind;
    constexpr int taxed = 1, exempted = 2, creditNote = 3;
    const struct {
        int invoice;
        double used;
        QDate end, protocol;
        Verdict::Kind kind;
        const char* message;
    } cases[] = {
        {exempted, 1000, day, {}, Sound, ""},
        {exempted, 1, noDate, {}, Sound, ""},
        {exempted, 1, day.addDays(-1), {}, Warning, "dopo il 04/03/2024"},
        {exempted, 1000.01, {}, {}, Warning, "Il plafond disponibile non consente"},
        {creditNote, 2000, {}, {}, Sound, ""},
        {taxed, 999.995, {}, {}, Sound, ""},
        {taxed, 1, day.addDays(-1), {}, Sound, ""},
        {taxed, 999.99, {}, day.addDays(-1), Warning, "Al cliente andrebbe applicata"},
        {taxed, 999.99, {}, day, Notice, "data successiva alla fattura"},
    };
    for (const auto& c : cases) {
        sql("update RIGHE set IMPORTO = :used where CODICEFATTURA = 2;"
            "update CLIENTI set DATAFINEESENZIONE = :last, DATAPROTESAGENZIAENTRATE = :protocol",
            {{"used", c.used}, {"last", c.end}, {"protocol", c.protocol}});
        const Verdict verdict = CheckEsenzioneIVA(session(), c.invoice);
        EXPECT_EQ(verdict.kind, c.kind) << c.invoice << ' ' << c.used;
        EXPECT_THAT(verdict.message, HasText(c.message));
    }
    sql("update LINEE set CONCORREPLAFONDLETTESIVA = 0");
    EXPECT_EQ(CheckEsenzioneIVA(session(), taxed).kind, Sound);
    setSetting("CodiceIVAEsenzione", "otto");
    EXPECT_THAT(errorOf([&] { CheckEsenzioneIVA(session(), taxed); }), HasText("non è un numero"));
}

TEST_F(Exemptions, NeedAStampFromTheFirstCentAboveTheThreshold)
{
    setSetting("MinimoPerBollo", "77,47");
    addRow("Borsa", 500);
    addRow("Zaino", 77.47, exempt);
    EXPECT_TRUE(CheckBolloEsenzioneIVA(session(), 1));
    addRow("Laccio", 0.01, exempt);
    EXPECT_FALSE(CheckBolloEsenzioneIVA(session(), 1));
    sql("update FATTURE set BOLLO = 'Bollo'");
    EXPECT_TRUE(CheckBolloEsenzioneIVA(session(), 1));
}

TEST_F(Exemptions, CountInvoicesAndPendingNotesAgainstThePlafond)
{
    addRow("Zaino", 1200, exempt);
    EXPECT_EQ(CheckSuperoPlafondFT(session(), 1, false), PlafondState::NotChecked);
    sql("update FATTURE set PROTOCOLLOESAGENZIAENTRATE = 'P1'");
    EXPECT_EQ(CheckSuperoPlafondFT(session(), 1, false), PlafondState::Exceeded);

    addExemptInvoice(2, "NOTA", day, 300);
    sql("update FATTURE set PROTOCOLLOESAGENZIAENTRATE = 'P1', DATAPROTESAGENZIAENTRATE = '2024-01-02';"
        "insert into DDT (ID, FATTURATO, CODICECLIENTE, PROTOCOLLOESAGENZIAENTRATE, DATAPROTESAGENZIAENTRATE)"
        "  select ID, nullif(ID - 1, 0), CODICECLIENTE, 'P1', DATAPROTESAGENZIAENTRATE from FATTURE;"
        "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODIVA, IMPORTO) select ID, 1, 8, 100 from DDT");
    EXPECT_EQ(CheckSuperoPlafondDDT(session(), 1, true), PlafondState::Within);
    EXPECT_FALSE(TotalePlafondLettEsFT(session(), {"C1", "P1"}));

    sql("update RIGHEDDT set IMPORTO = 100.01");
    onNextDialog([](QWidget* notice) {
        EXPECT_EQ(
            textOf(notice, "LabelAvviso"),
            "Attenzione: PLAFOND SUPERATO\n\nRif. lettera cli.: Protocollo Agenzia Entrate: \"P1\" del 02/01/2024\n"
            "Plafond: 1.000,00\nPlafond utilizzato con fatture: 900,00\nPlafond utilizzato con DDT (non fatturati): 100,01\n");
        takePicture(notice, "plafond-exceeded");
        click(notice, "ButtonOk");
    });
    EXPECT_EQ(CheckSuperoPlafondDDT(session(), 1, true), PlafondState::Exceeded);
    setSetting("CodiceIVAEsenzione", "");
    EXPECT_EQ(CheckSuperoPlafondDDT(session(), 1, true), PlafondState::NotChecked);
}

} // namespace
} // namespace torvi::test
