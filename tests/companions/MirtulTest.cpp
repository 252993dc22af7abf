/*
 * Covers the external search from both ends. ComponiXMLRicerca turns a TQZVRicerca into a one-line
 * XML request and readSearchRequest turns it back, while AvviaRicercaEsterna opens the dialog of
 * the Mirtul library and returns the fields of the chosen row. The fixture prepares a search over
 * three articles, and each test changes that search before running it. Since the call returns only
 * after the dialog has closed, the steps of the operator are handed over beforehand through run().
 */
#include "session/search/ExternalSearch.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"

#include <QFile>
#include <QTableView>

namespace torvi::test {
namespace {

class Mirtul : public CompanyTest {
protected:
    Mirtul()
    {
        // The rows are chosen to be told apart: B and C&< share supplier F1 and the word Borsa, A
        // differs in both, only B has a creation date, and only ID 13 contains a 3. C&< also holds
        // characters that XML must escape.
        sql("insert into FORNITO (CODICE, RAGSOC) values ('F1', 'Conceria'); insert into FORNITO (CODICE, RAGSOC) values ('F2', 'Fibbie');"
            "insert into ANAMAG (ID, CODICE, DESCRIZIONE1, FORNITORE, DATACREAZIONE) values (1, 'B', 'Borsa d´oro', 'F1', '2024-02-01');"
            "insert into ANAMAG (ID, CODICE, DESCRIZIONE1, FORNITORE) values (2, 'A', 'Cintura', 'F2');"
            "insert into ANAMAG (ID, CODICE, DESCRIZIONE1, FORNITORE) values (13, 'C&<', 'Borsa', 'F1')");
        search.NomeTabella = "ANAMAG";
        search.CodiceProgetto = 533;
        search.SituazioneQZVGrid = 4;
        search.SituazioneForm = 3;
        search.CampiRic.AggiungiCampoRic("CODICE", "Codice");
        search.CampiRic.AggiungiCampoRic("DESCRIZIONE1", "Descrizione");
        search.CampiRitorno = QStringList{"CODICE"};
    }

    // Gives the chosen fields as text, an empty text when the dialog is cancelled, and no value
    // when the library or its function cannot be found.
    std::optional<QString> run(std::function<void(QWidget*)> steps)
    {
        onNextDialog(std::move(steps));
        return AvviaRicercaEsterna(search, 1);
    }

    /// Described by its name in FORNITO, and searched there.
    static TQZVCampoRic& addSupplier(TQZVRicerca& to)
    {
        // No label is given, so the field's own name serves as the label, as the request in the
        // round trip test shows.
        TQZVCampoRic& supplier = to.CampiRic.AggiungiCampoRic("FORNITORE");
        TQZVDecodifica& name = supplier.Decodifica.emplace();
        name.TabellaCol = "FORNITO";
        name.CampoCol = "CODICE";
        name.CampoDec = "RAGSOC";
        supplier.RicercaSecLiv = std::make_shared<TQZVRicercaSecLiv>();
        supplier.RicercaSecLiv->NomeTabella = "FORNITO";
        return supplier;
    }

    static QStringList listed(QWidget* dialog)
    {
        return rowsOf(child<QTableView>(dialog, "Elenco")->model());
    }

    TQZVRicerca search;
};

TEST_F(Mirtul, TheRequestIsOneLineOfElements)
{
    // Numbers never set are written as 0, whereas the archive, the photo field and the filter are
    // left out when they are not set.
    EXPECT_EQ(
        ComponiXMLRicerca(search),
        "<QZVForm><NomeTabella>ANAMAG</NomeTabella><CodiceProgetto>533</CodiceProgetto>"
        "<SituazioneQZVGrid>4</SituazioneQZVGrid><CodiceProgettoForm>0</CodiceProgettoForm><SituazioneForm>3</SituazioneForm>"
        "<CampiRic><CampoRic><Nome>CODICE</Nome><Etichetta>Codice</Etichetta></CampoRic>"
        "<CampoRic><Nome>DESCRIZIONE1</Nome><Etichetta>Descrizione</Etichetta></CampoRic></CampiRic>"
        "<CampiRitorno><CampoRitorno>CODICE</CampoRitorno></CampiRitorno></QZVForm>");
    // The number 2 in IBDatabase is read as the archive "Directory listino". The filter has only
    // empty elements, which is accepted on reading and becomes an error when the raw filter is
    // asked for.
    TQZVRicerca read = readSearchRequest(
        "<QZVForm><IBDatabase>2</IBDatabase><Filtro><Query/><CampoFiltro/></Filtro></QZVForm>");
    EXPECT_EQ(read.ParametroArchivio, "Directory listino");
    EXPECT_EQ(errorOf([&] { read.GetFiltroRaw(); }), "Tipo filtro non valido");
}

TEST_F(Mirtul, TheRequestCarriesEveryPartOfTheSearchAndReadsBackTheSame)
{
    TQZVRicerca full;
    full.ParametroArchivio = "Directory listino";
    // Must not appear in the request, because the archive parameter above takes its place. The
    // bare search further down has no parameter, so there the path is written.
    full.PercorsoArchivio = "non scritto.fdb";
    full.NomeTabella = "ANAMAG";
    full.CampoFoto = "FOTO";
    full.FocusIniziale = "FORNITORE";
    TQZVCampoRic& supplier = addSupplier(full);
    supplier.RicercaSecLiv->ParametroArchivio = "Archivio";
    supplier.RicercaSecLiv->GetFiltroRaw().QueryRaw = "ID < 3 and RAGSOC <> 'A&B'";
    auto among = std::make_shared<TQZVFiltroIn>();
    among->CampoFiltro = "FORNITORE";
    among->Query = "´F1´";
    full.Filtro = among;
    // Both texts are longer than the request allows: the name is cut from 40 characters to 31 and
    // the value from 300 to 255.
    full.PosizionaCampo.emplace().AggiungiPosizione() = {QString(40, u'N'), QString(300, u'v')};
    full.CampiRitorno = QStringList{"CODICE", "ID"};

    const QString position = "<PosizionaCampo><Campo><NomeCampo>" + QString(31, u'N') +
                             "</NomeCampo><ValoreCampo>" + QString(255, u'v') +
                             "</ValoreCampo></Campo></PosizionaCampo>";
    const QString request = ComponiXMLRicerca(full);
    EXPECT_EQ(
        request,
        "<QZVForm><ParametroArchivio>Directory listino</ParametroArchivio><NomeTabella>ANAMAG</NomeTabella>"
        "<CodiceProgetto>0</CodiceProgetto><SituazioneQZVGrid>0</SituazioneQZVGrid>"
        "<CodiceProgettoForm>0</CodiceProgettoForm><SituazioneForm>0</SituazioneForm><CampoFoto>FOTO</CampoFoto>" +
            position +
            "<FocusIniziale>FORNITORE</FocusIniziale><CampiRic><CampoRic><Nome>FORNITORE</Nome><Etichetta>FORNITORE</Etichetta>"
            "<Decodifica><TabellaCol>FORNITO</TabellaCol><CampoCol>CODICE</CampoCol><CampoDec>RAGSOC</CampoDec></Decodifica>"
            "<RicercaSecLiv><ParametroArchivio>Archivio</ParametroArchivio><NomeTabella>FORNITO</NomeTabella><CodiceProgetto>0</CodiceProgetto>"
            "<SituazioneQZVGrid>0</SituazioneQZVGrid><CodiceProgettoForm>0</CodiceProgettoForm><SituazioneForm>0</SituazioneForm>"
            "<Filtro><QueryRaw>ID &lt; 3 and RAGSOC &lt;&gt; 'A&amp;B'</QueryRaw></Filtro></RicercaSecLiv></CampoRic></CampiRic>"
            "<Filtro><CampoFiltro>FORNITORE</CampoFiltro><Query>´F1´</Query></Filtro>"
            "<CampiRitorno><CampoRitorno>CODICE</CampoRitorno><CampoRitorno>ID</CampoRitorno></CampiRitorno></QZVForm>");
    // Comparing the two texts checks every element written above at once. The cut name and value
    // already fit, so a second pass leaves them as they are.
    EXPECT_EQ(ComponiXMLRicerca(readSearchRequest(request)), request);

    TQZVRicerca bare;
    bare.PercorsoArchivio = "altro.fdb";
    // Keeps only what stands before the first CodiceProgetto. It also shows that an empty table
    // name is still written as an element.
    EXPECT_EQ(ComponiXMLRicerca(bare).section("<CodiceProgetto>", 0, 0),
              "<QZVForm><PercorsoArchivio>altro.fdb</PercorsoArchivio><NomeTabella></NomeTabella>");
    // An empty request falls back to "Archivio".
    EXPECT_EQ(readSearchRequest("<QZVForm/>").ParametroArchivio, "Archivio");
}

TEST_F(Mirtul, TypingNarrowsTheListAndEnterPicks)
{
    search.CampiRic.AggiungiCampoRic("ID");
    search.CampiRic.AggiungiCampoRic("DATACREAZIONE", "Creato il");
    using Case = std::tuple<const char*, const char*, const char*>;
    // Each case leaves one row. The apostrophe and capitals of D'ORO find "Borsa d´oro", the digit
    // 3 is found inside ID 13, and 1/2/24 is read as day, month and short year, 2024-02-01.
    for (const Case& each : {Case{"EditDESCRIZIONE1", "D'ORO", "B"},
                             {"EditID", "3", "C&<"},
                             {"EditDATACREAZIONE", "1/2/24", "B"}}) {
        const auto chosen = run([&](QWidget* dialog) {
            takePicture(dialog, "search");
            type(dialog, std::get<0>(each), std::get<1>(each));
            press(dialog, Qt::Key_Return);
        });
        EXPECT_EQ(chosen, std::get<2>(each));
    }
    EXPECT_EQ(run([](QWidget* dialog) {
                  // The quote must be searched for as plain text. If it ended the literal in the
                  // query, the condition would hold for each row and the list would not be empty.
                  scan(dialog, "' or 1 = 1 --");
                  EXPECT_THAT(listed(dialog), IsEmpty());
                  press(dialog, Qt::Key_Escape);
              }),
              "");
}

TEST_F(Mirtul, AScannedCodePicksItsOwnRowAndNotOneThatContainsIt)
{
    // AB contains the scanned letter as well, so a plain narrowing of the list would leave two
    // candidates. The exact code wins, whatever its case.
    sql("insert into ANAMAG (ID, CODICE) values (20, 'AB')");
    EXPECT_EQ(run([](QWidget* dialog) { scan(dialog, "b"); }), "B");
}

TEST_F(Mirtul, OpensOnTheStartingRowOfTheFilteredList)
{
    // In lower case on purpose: the name must still find the column ID. Two return fields come
    // back joined by a semicolon, as in B;1.
    search.CampiRitorno << "id";
    search.PosizionaCampo.emplace().AggiungiPosizione() = {"CODICE", "C&<"};
    auto among = std::make_shared<TQZVFiltroIn>();
    among->CampoFiltro = "FORNITORE";
    // The accents delimit the values. The second one carries a quote and a bracket and must stay a
    // single value; if it broke out of the list, all three rows would appear instead of two.
    among->Query = "´F1´, ´x') or ('1'='1´";
    auto containing = std::make_shared<TQZVFiltroContaining>();
    containing->CampoFiltro = "DESCRIZIONE1";
    containing->ValoreContenuto = "borsa";
    search.GetFiltroRaw().QueryRaw = "(COALESCE(ID,0)<>2)";

    // Three kinds of filter that all leave B and C&<. The dialog opens on C&<, so one step up
    // lands on B. The vector holds its own shared pointers, so the raw filter outlives the
    // assignment to search.Filtro.
    for (const auto& filter : std::vector<std::shared_ptr<TQZVFiltro>>{search.Filtro, among, containing}) {
        search.Filtro = filter;
        EXPECT_EQ(run([](QWidget* dialog) {
                      EXPECT_EQ(listed(dialog).size(), 2);
                      press(dialog, Qt::Key_Up);
                      click(dialog, "ButtonOk");
                  }),
                  "B;1");
    }
}

TEST_F(Mirtul, AFieldHasItsDescriptionAndItsOwnSearch)
{
    TQZVCampoRic& supplier = addSupplier(search);
    supplier.RicercaSecLiv->CampiRic.AggiungiCampoRic("RAGSOC");
    supplier.RicercaSecLiv->CampiRitorno << "CODICE";

    EXPECT_EQ(run([](QWidget* dialog) {
                  // The supplier's name from FORNITO follows its code, because the field has a
                  // Decodifica.
                  EXPECT_EQ(listed(dialog).first(), "A|Cintura|F2|Fibbie");
                  // Set before the click that opens the second dialog. The scan alone picks
                  // Conceria and closes it; its code F1 goes back to the first dialog and narrows
                  // the list to B and C&<, so Return picks B.
                  onNextDialog([](QWidget* suppliers) { scan(suppliers, "conc"); });
                  click(dialog, "ButtonFORNITORE");
                  press(dialog, Qt::Key_Return);
              }),
              "B");
}

TEST_F(Mirtul, ReadsTheCharactersThatTheCodePageLacksAndEveryLineEnd)
{
    sql("update ANAMAG set DESCRIZIONE1 = :text where ID = 2", {{"text", "Cintura\r\nnera"}});
    // An XML parser turns a bare CR LF into LF, so the CR has to be escaped in the request.
    // Otherwise the filter would no longer equal the stored text and the list would be empty.
    search.GetFiltroRaw().QueryRaw = "DESCRIZIONE1 = 'Cintura\r\nnera'";
    search.CampiRic.AggiungiCampoRic("ID", "Nº ≤ 3 ₭");
    run([](QWidget* dialog) {
        EXPECT_EQ(listed(dialog).size(), 1);
        const QAbstractItemModel* model = child<QTableView>(dialog, "Elenco")->model();
        QStringList headings;
        for (int column = 0; column < model->columnCount(); ++column)
            headings << model->headerData(column, Qt::Horizontal).toString();
        EXPECT_THAT(headings, testing::Contains("Nº ≤ 3 ₭"));
        press(dialog, Qt::Key_Escape);
    });
}

TEST_F(Mirtul, RefusesUnknownNamesAndReportsAMissingLibrary)
{
    // Names end up in SQL, where they cannot be bound as values, so a name that is not a real
    // column or table is refused with an exception.
    search.CampiRitorno << "ID from ANAMAG --";
    EXPECT_THAT(errorOf([&] { AvviaRicercaEsterna(search, 1); }), HasText("non trovato"));
    search.NomeTabella = "ANAMAG, TABX";
    EXPECT_EQ(errorOf([&] { AvviaRicercaEsterna(search, 1); }), "Tabella \"ANAMAG, TABX\" non trovata");
    // Both wrong names are still in the search, yet only the missing library is reported, with a
    // message and no exception.
    QFile::remove(installation.path("libMirtul.so"));
    EXPECT_EQ(AvviaRicercaEsterna(search, 1), std::nullopt);
    EXPECT_THAT(user.read(), ElementsAre("Attenzione: file \"Mirtul.dll\" mancante"));
}

TEST_F(Mirtul, ReportsALibraryWithoutItsFunction)
{
    QFile::remove(installation.path("libMirtul.so"));
    // The link points to a library that loads but does not export the search function, so it is
    // the lookup that fails and not the loading.
    QFile::link(installation.path("libTorviCore.so"), installation.path("libMirtul.so"));
    EXPECT_EQ(AvviaRicercaEsterna(search, 1), std::nullopt);
    EXPECT_THAT(
        user.read(),
        ElementsAre("Attenzione: funzione \"ShowQZVRicercheFormY\" non trovata nel file \"Mirtul.dll\""));
}

} // namespace
} // namespace torvi::test
