#include "DocumentsTest.h"

namespace torvi::test {
namespace {

class Decoding : public DocumentsTest {
protected:
    Decoding()
    {
        setSetting("ModelloPersonalizzazioni", "BIXA2012");
        insert("CLASSIFICAZIONE1", {"1, 'MA', 'MARCA', 'Marca', null", "2, 'MB', 'MBX', 'Altra', null"});
        insert("CLASSIFICAZIONE2",
               {"1, '4E', 'PE24X', 'Estate', 1", "2, '1E', 'PE01', null, 2", "3, '4I', 'AI', 'Inverno', 2"});
        insert("CLASSIFICAZIONE3", {"1, 'BORS', 'Estranea', null, 3", "2, 'BORS', 'Borsa', null, 1",
                                    "3, 'BORS', rpad('V', 48, 'v'), null, 2", "4, 'ZAI', 'ZAI', 'Zaino', 3",
                                    "5, 'SACCA', 'Sacca', null, 1"});
        insert("CLASSIFICAZIONE4",
               {"1, 'NERO', 'nera', null, 2", "2, 'NERO', 'scura', null, 3", "3, 'R', 'R', null, 4",
                "4, 'ROSSO', 'rosso', null, 4", "5, 'AZZURRO', null, null, 5"});
        insert("CLASSIFICAZIONE5", {"1, '038', null, 'Piccolo', 9", "2, '038', null, 'Medio', 3"});
        for (const char* level : {"1", "2", "3", "4"})
            setSetting(QString("CollegaClass") + level, "1");
    }

    /// Article, second code, extension, description and the five classifications.
    QString decode(const QString& code)
    {
        TDataModuleDocF& decoder = module();
        const QString class2 = decoder.DecodificaClassificazione2(code);
        const QString class3 = decoder.DecodificaClassificazione3(code, class2);
        return QStringList{decoder.DecodificaCodiceArticolo(code),
                           decoder.DecodificaCodiceArticolo2(code),
                           decoder.DecodificaEstensioneCodiceArticoloBIXA(code),
                           decoder.DecodificaDescrizione(code),
                           decoder.DecodificaClassificazione1(code),
                           class2,
                           class3,
                           decoder.DecodificaClassificazione4(code, class3, class2),
                           decoder.DecodificaClassificazione5(code)}
            .join(u'|');
    }
};

TEST_F(Decoding, CutsEachLayoutAtItsOwnPlaces)
{
    const std::tuple<const char*, const char*, QString> cases[] = {
        {"", "MA4EBORSNERO-038", "MARPE24BORSNERO|PE24BORSNERO|038|Borsa nera|MA|4E|BORS|NERO|038"},
        {"", "MA00BORSNERO-038-0",
         "MARPE01BORSNERO|PE01BORSNERO|038|V" + QString(47, u'v') + " s|MA|1E|BORS|NERO|038"},
        {"", "MA00BORSNERO-038-7", "MAR||038||MA||||038"},
        {"", "MB4EBORSBLU_-03", "MBX|PE24BORSBLU_||Borsa|MB|4E|BORS||03"}, // another brand's season
        {"Standard2", "MBXAIZAIR038", "MBXAIZAIR||038|Altra Inverno Zaino Medio|MB|4I|ZAI|R|038"},
        {"Standard2", "MBXAIZAIR03", "MBXAIZAIR||||MB|4I|ZAI|R|"},
        {"Standard3", "MA4EBORSNERO-038", "MA4EBORSNERO|PE24BORSNERO|038|Borsa nera|MA|4E|BORS|NERO|038"},
        {"Standard3", "MA9ZBORSNERO-038", "MA9ZBORSNERO||038||MA||||038"},
        {"Standard3", "MA4EBORSNER", "|PE24BORSNER|||MA|4E|BORS||"},
        {"Standard4", "MB4IZAIROSSO-040", "MB4IZAIROSSO|AIZAIROSSO|040|ZAI rosso|MB|4I|ZAI|ROSSO|040"},
        {"Standard5", "MA4ESACCAAZZURRO041",
         "MA4ESACCAAZZURRO|PE24SACCAAZZ|041|Sacca|MA|4E|SACCA|AZZURRO|041"},
        {"Standard6", "MA4EBORSNERO-038", "|PE24BORSNERO|||||||"},
    };
    for (const auto& [layout, code, decoded] : cases) {
        setSetting("CompSeriali", layout);
        EXPECT_EQ(decode(code), decoded) << layout << ' ' << code;
    }

    setSetting("CompSeriali", "Standard3");
    setSetting("CollegaClass2", "0");
    EXPECT_EQ(decode("MA9ZSACCNERO"), "MA9ZSACCNERO||||MA||||");
    EXPECT_EQ(module().DecodificaClassificazione3("MA9ZBORSNERO", ""), "BORS");
}

TEST_F(Decoding, TellsTheEarlySeasons)
{
    QStringList seasons;
    for (const QString marks : {"95", "92", "00", "20", "90", "21", "01", "96"})
        seasons << TDataModuleDocF::RiconoscimentoStagioniVecchieBixa("MA" + marks.left(1) +
                                                                      QString(14, u'0') + marks.right(1));
    EXPECT_EQ(seasons.join(u','), "2E,1I,1E,2I,,2I,,2I");
}

class Scanning : public Decoding {
protected:
    bool scan(const QString& code, const documents::RowEntry& entry = {})
    {
        return module().BarcodeCodiceArtSeriale(code, scanned, entry, state);
    }

    QStringList posted()
    {
        QStringList lines;
        for (scanned.first(); !scanned.eof(); scanned.next()) {
            QStringList texts;
            for (const char* field : {"NRIGA", "CODICEARTICOLO", "ESTENSIONECODICE", "DESCRIZIONE", "SERIALE",
                                      "QUANTITAINCIFRE", "IMPORTO"})
                texts << scanned.text(field);
            lines << texts.join(u'|');
        }
        return lines;
    }

    db::MemoryDataset scanned{db::Statement(session().IBTransaction1, "select * from RIGHEDDT").fields()};
    documents::ScanState state;
};

TEST_F(Scanning, CountsARepeatedCodeUpOnItsOwnRowOnly)
{
    insert("ANAMAG (ID, CODICE, ESTENSIONE, DESCRIZIONE1, PREZZOVENDITA, CODIVA)",
           {"1, 'MARPE24BORSNERO', '038', 'Borsa', 10, 22"});
    scanned.tag = 1;
    EXPECT_TRUE(scan("MA4EBORSNERO-038", {.vatCode = 4, .agent = 7}));
    EXPECT_EQ(scanned.text("CODIVA") + '|' + scanned.text("AGENTE"), "22|");
    EXPECT_FALSE(scan("MA4EBORSNERO-038"));
    EXPECT_FALSE(scan("MA4EBORSNERO-038"));
    scanned.appendRow({{"CODICEARTICOLO", "MARPE24BORSNERO"}, {"ESTENSIONECODICE", "040"}});
    EXPECT_TRUE(scan("MA4EBORSNERO-038"));
    EXPECT_THAT(posted(),
                ElementsAre("1|MARPE24BORSNERO|038|Borsa|MA4EBORSNERO-038|3|30", "|MARPE24BORSNERO|040||||",
                            "3|MARPE24BORSNERO|038|Borsa|MA4EBORSNERO-038|1|10"));
}

TEST_F(Scanning, CreatesAMissingArticleThatCanBeDecoded)
{
    setSetting("ControlloTestoDoc1", "1");
    EXPECT_FALSE(scan("ZZ4EBORSNERO-038"));
    EXPECT_FALSE(state.rowAdded);
    EXPECT_FALSE(scan("MA4EBORSBLU_-038"));
    EXPECT_TRUE(state.rowAdded && !state.appending);
    EXPECT_TRUE(scan("MA4EBORSNERO-038"));

    EXPECT_THAT(posted(), ElementsAre("1|MARPE24BORSNERO|038|Borsa nera|MA4EBORSNERO-038|1|0"));
    EXPECT_THAT(
        rows(
            "select CODICE, ESTENSIONE, CODICE2, char_length(CODICE3), CLASSIFICAZIONE1, CLASSIFICAZIONE4, CLASSIFICAZIONE5 from ANAMAG"),
        ElementsAre("MARPE24BORSNERO|038|PE24BORSNERO|5|MA|NERO|null"));
}

TEST_F(Scanning, IsForOneCompanyOnly)
{
    setSetting("ModelloPersonalizzazioni", "BASE");
    EXPECT_EQ(module().DecodificaDescrizione("MA4EBORSNERO-038"), "MA4EBORSNERO-038");
    EXPECT_FALSE(scan("MA4EBORSNERO-038"));
    EXPECT_EQ(user.read(),
              QStringList(2, "Attenzione: personalizzazione DecodificaCodiceArticolo non trovata"));
    EXPECT_THAT(posted(), IsEmpty());
}

} // namespace
} // namespace torvi::test
