#include "documents/DMDocF.h"
#include "platform/printing/Printers.h"
#include "support/CompanyTest.h"
#include "support/PrintServer.h"

namespace torvi::test {
namespace {

using documents::DocumentKind;
using testing::FieldsAre;

class EntryLookups : public CompanyTest {
protected:
    TDataModuleDocF module{session()};
};

TEST_F(EntryLookups, BringsTheTransportChargeInLineWithTheCarrier)
{
    sql("insert into VETTORI values (1, 1234.565); insert into PORTO values (3, 'Franco')");
    setSetting("PortoCostiTraspAuto", "3");
    EXPECT_EQ(module.CheckSpeseTrasporto({1, 3, "VETTORE", 0}), std::nullopt);
    setSetting("AssCostiTraspAuto", "1");

    using enum ui::Answer;
    const struct {
        documents::Transport transport;
        std::vector<ui::Answer> answers;
        std::optional<double> charge;
        const char* lastMessage;
    } cases[] = {
        {{1, 3, "", 0.005}, {}, 1234.56, "aggiorno spese trasporto euro 1.234,56"},
        {{1, 4, "VETTORE", 0}, {}, {}, ""},
        {{2, 3, "VETTORE", 0}, {}, {}, ""},
        {{1, 3, "VETTORE", 1234.56}, {}, {}, ""},
        {{1, 4, "VETTORE", 5}, {Yes}, 0, "il porto non è \"Franco\""},
        {{1, {}, "MITTENTE", 5}, {No, Yes}, 0, "non è a cura del vettore"},
        {{{}, 3, "VETTORE", 5}, {Yes}, 0, "il vettore non è specificato"},
        {{1, 3, "VETTORE", 5},
         {Yes},
         1234.56,
         "sono 5,00 ma per il trasportatore corrente è previsto 1.234,56"},
        {{{}, 4, "", 5}, {No, No, No, No}, {}, "è previsto 0,00"},
    };
    for (const auto& [transport, answers, charge, lastMessage] : cases) {
        for (const ui::Answer answer : answers)
            user.willAnswer(answer);
        EXPECT_EQ(module.CheckSpeseTrasporto(transport), charge) << lastMessage;
        const QStringList shown = user.read();
        EXPECT_EQ(shown.isEmpty(), *lastMessage == 0);
        EXPECT_THAT(shown.value(shown.size() - 1, ""), HasText(lastMessage));
    }
}

TEST_F(EntryLookups, FindsTheWarehouseOfALineOrOfItsDocument)
{
    sql("insert into LINEE (NOME, TIPO, MAGAZZINOCOLLEGATO) values ('LEGATA', 'ORDF', 4);"
        "insert into LINEE (NOME, TIPO) values ('LIBERA', 'DDT'); insert into ORDF (ID, LINEA) values (7, 'LEGATA');"
        "insert into LINEEUTENTIESCLUSI values (1, 'LEGATA'); insert into LINEEUTENTIESCLUSI values (2, 'LIBERA')");
    module.warehouse().SettaMagazzinoCorrente(2);
    EXPECT_EQ(module.MagazzinoLinea({"", DocumentKind::SupplierOrder, 7}), 4);
    EXPECT_EQ(module.MagazzinoLinea({"", DocumentKind::Invoice, 7}), std::nullopt);
    EXPECT_EQ(module.MagazzinoLinea({"IGNOTA"}), 2);
    EXPECT_EQ(module.MagazzinoLineaLabel({"LEGATA"}), "MAGAZZINO: 4 (COLLEGATO ALLA LINEA)");
    EXPECT_EQ(module.MagazzinoLineaLabel({"LIBERA"}), "MAGAZZINO: 2 (MAGAZZINO CORRENTE)");
    EXPECT_EQ(module.MagazzinoLineaLabel({}), "");
    EXPECT_TRUE(module.EsclusioneLinee("ORDF"));
    EXPECT_FALSE(module.EsclusioneLinee("DDT"));
}

TEST_F(EntryLookups, FindsTheAgentOfAZoneAndTheCustomerOfAVehicle)
{
    sql("insert into ANAMAG (ID, CODICE, CLASSIFICAZIONE1, CLASSIFICAZIONE2) values (1, 'A', 'Borse', 'Donna');"
        "insert into CLASSIFICAZIONE1 (CODICE, DESCRIZIONE) values (10, 'Borse');"
        "insert into CLASSIFICAZIONE2 (CODICE, DESCRIZIONE) values (20, 'Donna');"
        "insert into CLIENTI (CODICE, ZONA) values ('C1', 'Nord'); insert into ZONE values (3, 'Nord');"
        "insert into CLASSZONAAGE values (10, 4, 70); insert into CLASSZONAAGE values (10, 3, 71);"
        "insert into CLASSZONAAGE values (20, 3, 72);"
        "insert into VEICOLI values ('AB123', 'C1'); insert into VEICOLI values ('', 'C2')");
    EXPECT_EQ(module.RicavaAgenteZona("A", "", "C1"), 71);
    EXPECT_EQ(module.RicavaAgenteZona("A", "380", "C1"), std::nullopt);
    setSetting("ClassificazionePerZonaAgente", "2");
    EXPECT_EQ(module.RicavaAgenteZona("A", "", "C1"), 72);
    setSetting("ClassificazionePerZonaAgente", "1 C, TABX");
    EXPECT_THAT(errorOf([&] { module.RicavaAgenteZona("A", "", "C1"); }), HasText("non è un livello"));

    EXPECT_EQ(module.DecodificaClienteVeicolo("AB123"), "C1");
    EXPECT_EQ(module.DecodificaClienteVeicolo(""), "");
}

TEST_F(EntryLookups, KnowsPrintersAndTheSettingsOfOutsideServices)
{
    const PrintServer server;
    EXPECT_TRUE(module.VerificaEsistenzaStampante(printing::findPrinter("Etichette")->device().toUpper()));
    EXPECT_FALSE(module.VerificaEsistenzaStampante("Etichette,altro,LPT1:"));

    setSetting("ChiamateEsterneDLLDDT1", "Mia.dll");
    setSetting("ChiamateEsterneEtichettaDDT1", "Invia");
    EXPECT_FALSE(module.ProceduraEsternaPersonalizzata("DDT", "1"));
    setSetting("ChiamateEsterneAbilitaDDT1", "1");
    EXPECT_THAT(module.ProceduraEsternaPersonalizzata("DDT", "1").value(), FieldsAre("Mia.dll", "", "Invia"));

    setSetting("DocF_CorvanWayPrint_URL", "di un altro", 2);
    EXPECT_THAT(module.LoadCorvanWayPrintConf(), FieldsAre("", 0, "", 0));
    EXPECT_TRUE(module.SaveCorvanWayPrintConf({"http://stampa", -5, "Ditta", 9}));
    EXPECT_THAT(module.LoadCorvanWayPrintConf(), FieldsAre("http://stampa", -1, "Ditta", 0));
}

TEST(EntryTexts, AFileNameKeepsOnlyLettersAndDigits)
{
    EXPECT_EQ(TDataModuleDocF::NormalizzaPerNomeFile("Più 12/A.z"), "Pi__12_A_z");
}

TEST(EntryTexts, ACustomersNotesChooseTheModel)
{
    for (const auto& [notes, model] : std::initializer_list<std::pair<const char*, const char*>>{
             {"> < tipodoc : ddt ;; linea: ven;Modello Personalizzazioni: a:1 >", "a:1"},
             {"<#A;LINEA:VEN><#B;LINEA:VEN;TIPODOC:DDT><#C;LINEA:VEN><#D;LINEA:ACQ>", "C"},
             {"<#A;LINEA:VEN;TIPODOC:FT><#B;LINEA:VEN;TIPODOC:DDT><#C;LINEA:VEN;TIPODOC:DDT>", "B"},
             {"<#A;LINEA:ACQ;LINEA:VEN;#B>", "B"},
             {"<#A> <LINEA:VEN> <<#B;LINEA:VEN> <#C;LINEA:VEN", "none"}}) {
        const QString text = QString(notes).replace(u'#', "MODELLO PERSONALIZZAZIONI:");
        EXPECT_EQ(TDataModuleDocF::EstraiModelloPersDaNoteCli(text, "VEN", "DDT").value_or("none"), model)
            << notes;
    }
}

} // namespace
} // namespace torvi::test
