/*
 * Checks how an order leads to a drawing or a folder: tags are read from its note, the resulting
 * article reference is turned into an ordered list of names, and the first name that exists on
 * disk wins. The later tests run the consolidation engine, which uses such lookups to write a
 * folder name into INFO3 of the orders. Tests without a fixture compare plain strings; the others
 * need the temporary folders and the database of CuttingRoom.
 */
#include "CuttingRoom.h"
#include "automation/consolidation/ConsolidaNomiFileElab.h"
#include "automation/lookup/Bolla.h"
#include "automation/lookup/ConfiguredFolders.h"
#include "automation/lookup/NameVariants.h"
#include "automation/lookup/RicercaFile.h"

namespace torvi::test {
namespace {

TEST(NoteTags, EachReadingHasItsOwnTolerance)
{
    // One note gives up to three values. The work order reading ignores the tag's case and a
    // missing closing bracket, but wants one space after the colon and keeps further ones. The
    // mapping reading skips one character after the colon, so AB12 without a space becomes B12,
    // and trims the rest. Consolidation needs no space and trims as well.
    const struct {
        const char *note, *workOrder, *mapping, *consolidation;
    } cases[] = {
        {"x <MODELLO: AB12> <MODELLO: Z>", "AB12", "AB12", "AB12"},
        {"<MODELLO:AB12>", "", "B12", "AB12"},
        {"<modello: Ab12>", "Ab12", "", ""},
        {"<MODELLO: AB12", "AB12", "", ""},
        {"<MODELLO:   XY  >", "  XY  ", "XY", "XY"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(ValoreTag(each.note, "MODELLO", TagReading::WorkOrder), each.workOrder) << each.note;
        EXPECT_EQ(ValoreTag(each.note, "MODELLO", TagReading::Mapping), each.mapping) << each.note;
        EXPECT_EQ(ValoreTag(each.note, "MODELLO", TagReading::Consolidation), each.consolidation)
            << each.note;
    }
}

TEST(NameVariants, FollowTheArticlesFamily)
{
    // The lists are compared as joined text, so the order of the names counts as much as the
    // names. A model's variants come before the article's, and an alternative article stands
    // alone: A1 with M.2 and X.3 gives just X.3.
    const struct {
        ArticleReference reference;
        const char* drawings;
        // Cases that leave this out expect the same list for folders as for drawings; the BA77 and
        // BAW77.1 cases differ by one further folder name.
        const char* folders = drawings;
    } cases[] = {
        {{"AB12.3"}, "AB12.3 ART-AB12-3 ART-AB12"},
        {{"AB123"}, "AB123 ART-AB123"},
        {{"bc10.2"}, "bc10.2 bc10-2 bc10 ART-bc10-2 ART-bc10"},
        {{"BA77.1"}, "BA77.1 ART-BA77-1 ART-BA77 ART-BA-77"},
        {{"BA77"}, "BA77 ART-BA77", "BA77 ART-BA77 ART-BA-77"},
        {{"BAW77.1"},
         "BAW77.1 ART-BAW77-1 ART-BAW77 ART-BAW-77",
         "BAW77.1 ART-BAW77-1 ART-BAW77 ART-BAW-77 ART-BA-W-77"},
        {{"DSQM5.01"}, "DSQM5.01 ART-DSQM-5 ART-DSQM5"},
        {{"DSQW5"}, "DSQW5 ART-DSQW-5"},
        {{"A1", "M.2"}, "M.2 M-2 ART-M-2 A1 ART-A1"},
        {{"A1", "M.2", "X.3"}, "X.3"},
        {{}, ""},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(drawingNames(each.reference).join(u' '), each.drawings);
        EXPECT_EQ(folderNames(each.reference).join(u' '), each.folders);
    }
}

using Lookup = CuttingRoom;

TEST_F(Lookup, FindsTheFirstDrawingOrFolderOfTheLadderThatExists)
{
    // Names differ in case from the references on purpose, and BAW77.1 has no .dxf extension, so
    // it must not be taken for a drawing.
    for (const char* name : {"BC10.dxf", "ART-BC10.dxf", "art-ab12.DXF", "A1.dxf", "BAW77.1"})
        installation.write(QString("drawings/") + name);
    // A folder called ART-AB12-3.dxf is no drawing, so AB12.3 has to go on to art-ab12.DXF. In the
    // same way the plain file base/ART-BAW-77 is passed over for the folder ART-BA-W-77.
    for (const char* name : {"drawings/ART-AB12-3.dxf", "base/ART-BA-W-77", "base/A1"})
        installation.folder(name);
    installation.write("base/ART-BAW-77");
    const TRicercaFileDXF drawings(path("drawings"));
    const TRicercaArtDirSHC folders(path("base"));
    const struct {
        ArticleReference reference;
        const char *drawing, *folder;
    } cases[] = {
        {{"BC10.2"}, "BC10.dxf", ""},
        {{"AB12.3"}, "art-ab12.DXF", ""},
        {{"A1", "", "X.3"}, "", ""},
        {{"A1"}, "A1.dxf", "A1"},
        {{"A?"}, "", ""},
        {{"BAW77.1"}, "", "ART-BA-W-77"},
        {{"", ".."}, "", ""},
        {{}, "", ""},
    };
    for (const auto& each : cases) {
        const auto drawing = drawings.Cerca(each.reference);
        EXPECT_EQ(drawing ? drawing->name : QString(), each.drawing) << each.reference.Articolo;
        // Nothing found is turned into "none", so that an empty folder name returned by mistake
        // would not pass for it.
        EXPECT_EQ(folders.Cerca(each.reference).value_or("none"), *each.folder ? each.folder : "none")
            << each.reference.Articolo;
    }
}

TEST_F(Lookup, FindsAWorkOrderByBarcodeBeforeSerial)
{
    add({"1", "A1"});
    add({"2", "A2", "<articolo: X12.3><MODELLO: M>"});
    add({"3", ""});
    // Order 1 gets as its serial the barcode of order 2, so that loading %2 shows which of the two
    // is tried first.
    sql("update ORDC set SERDOC = '%2' where NDOCUMENTO = '1'; update ORDC set SERDOC = 'S' where NDOCUMENTO = '2'");
    const auto load = [this](const QString& code) { return TBolla::Carica(session().IBDatabase1, code); };

    EXPECT_EQ(load("%2").reference, (ArticleReference{"A2", "M", "X12.3"}));
    EXPECT_EQ(load("S").number, "2");
    EXPECT_EQ(load("%3").Messaggio, "Nessun articolo trovato nella bolla");
    EXPECT_EQ(load("%4").Messaggio, "Bolla \"%4\" non trovata");
    // A code far longer than a real one has to end as not found, not as a database error.
    EXPECT_FALSE(load(QString(300, u'9')).found());
}

TEST_F(Lookup, FindsAFileUnderItsPrefixes)
{
    for (const char* name : {"p2abc.DXF", "XABC.dxf", "A1.2.dxf", "A1.dxf", "B1.2.dxf", "Q7C1.dxf", "P1.dxf"})
        installation.write(QString("origin/") + name);
    installation.folder("origin/A1.a");
    // The space after the comma is not part of P2, and the question mark in a prefix stands for
    // one character: Q? with C1 finds Q7C1.dxf. In the name that is searched it is no wildcard, so
    // A? does not find A1.dxf.
    const TRicercaFile search(path("origin"), "P1, P2,Q?");
    const struct {
        const char *name, *extension, *found;
    } cases[] = {
        {"ABC", ".dxf", "P2|p2abc.DXF"},
        {"A1", ".*", "|A1.dxf"},
        {"B1", ".*", "|B1.2.dxf"},
        {"C1", ".dxf", "Q?|Q7C1.dxf"},
        {"B1", ".dxf", ""},
        {"A?", ".dxf", ""},
        {"*", ".*", ""},
        {"", ".dxf", ""},
        {"../origin/A1", ".dxf", ""},
    };
    // With .* as extension the plain A1.dxf is preferred to A1.2.dxf, and the folder A1.a is
    // ignored. An empty name finds nothing, although P1.dxf would fit the prefix P1 followed by
    // nothing.
    for (const auto& each : cases) {
        const auto found = search.Cerca(each.name, each.extension);
        EXPECT_EQ(found ? found->prefix + u'|' + found->file.name : QString(), each.found) << each.name;
    }
}

TEST_F(Lookup, CountsAndCopiesFilesAlone)
{
    // Writing sub.dxf/c.dxf creates a folder whose name looks like a drawing. The counts must
    // leave it out, together with the hidden file, and the copy must report it while a.dxf and b
    // still arrive.
    for (const char* name : {"a.dxf", "b", ".hidden.dxf", "sub.dxf/c.dxf"})
        installation.write(QString("origin/") + name);
    EXPECT_EQ(ContaFile(path("origin"), "*"), 2);
    EXPECT_EQ(ContaFile(path("origin"), "DXF"), 1);
    EXPECT_EQ(ContaFile(path("missing"), "*"), 0);
    EXPECT_THAT(errorOf([&] { CopiaFileCartella(path("origin"), path("new/copy")); }),
                HasText("Fallita copia file \"sub.dxf\""));
    EXPECT_THAT(filesIn("new/copy"), ElementsAre("a.dxf", "b"));
}

class ConsolidationEngine : public CuttingRoom {
protected:
    ConsolidationEngine()
    {
        engine.DirectoryFileLavoro = path("work");
        engine.DirectoryFileLavoroBase = path("base");
        engine.Linea = "ORDC";
    }

    // Declared before engine, which is built from it: members are initialised in the order of
    // their declaration. With noWait a locked row fails at once instead of holding up the test.
    db::Transaction transaction{session().IBDatabase1, db::mask::noWait, db::View::PerAction};
    TConsolidaNomiFileElab engine{transaction};
};

TEST_F(ConsolidationEngine, NamesWhatItCanAndReportsTheRest)
{
    // The folder exists under this name of 51 characters, so order 5 fails for the length of the
    // name and not because nothing was found.
    const QString tooLong(51, u'L');
    // AB.12 exists in base by its exact name, yet order 1 is expected to take ART-AB-12, the
    // variant found in work.
    for (const QString& folder : QStringList{"work/ART-AB-12", "base/AB.12", "base/XY1", "work/" + tooLong})
        installation.folder(folder);
    add({"1", "AB.12"});
    add({"2", "AB.12", "<ARTICOLO:XY1>"});
    add({"3", ""});
    add({"4", "AB.12", "<ARTICOLO: ..>"});
    add({"5", "AB.12", "<MODELLO: " + tooLong + ">"});
    add({"6", "AB.12"});
    add({"7", "AB.12"});
    add({.number = "8", .article = "AB.12", .line = "OTHER"});
    add({.number = "9", .article = "AB.12", .date = QDate::currentDate().addDays(-1)});
    // Orders 7, 8 and 9 are to be left out: one already has INFO3, one is of another line and one
    // is a day older than DataInizio.
    sql("update ORDC set INFO3 = 'KEPT' where NDOCUMENTO = '7'");
    // Order 6 is locked while the engine runs, so its update fails; the names given to orders 1
    // and 2 are still committed afterwards.
    const auto lock = lockWith("update ORDC set INFO1 = 'x' where NDOCUMENTO = '6'");

    QStringList anomalies;
    engine.OnAnomalia = [&](const QString& number, QDate, const QString& text) {
        anomalies << number + text;
    };
    engine.DataInizio = QDate::currentDate();
    engine.Prepara();
    engine.Esegui();
    transaction.commit();

    EXPECT_THAT(rows("select NDOCUMENTO, INFO3 from ORDC where INFO3 is not null order by 1"),
                ElementsAre("1|ART-AB-12", "2|XY1", "7|KEPT"));
    EXPECT_THAT(anomalies, ElementsAre(HasText("3Impossibile determinare"), HasText("4Nessuna directory"),
                                       HasText("troppo lungo"), HasText("6Errore durante il salvataggio")));
    // Orders 1 to 6 are counted: 1 and 2 get a name, while 3, 4, 5 and 6 are reported, hence 6 = 2
    // + 4.
    EXPECT_EQ(std::tuple(engine.NumeroOrdini, engine.NumeroAssegnati, engine.NumeroAnomalie),
              std::tuple(6, 2, 4));
}

TEST_F(ConsolidationEngine, RefusesWithoutOrdersOrFolders)
{
    EXPECT_EQ(errorOf([&] { engine.ConsolidaOrdine(0); }),
              "Impossibile determinare l'articolo di riferimento");
    EXPECT_EQ(errorOf([&] { engine.Prepara(); }), "Nessun ordine da elaborare");
    // With an order to work on, the missing base folder is the reason left for refusing.
    add({"1", "A1"});
    engine.DirectoryFileLavoroBase.clear();
    EXPECT_EQ(errorOf([&] { engine.Prepara(); }), "Directory file lavoro base: Percorso non specificato");
}

} // namespace
} // namespace torvi::test
