/*
 * Exercises the mapping engines without their window: the batch that links orders to archived
 * drawings, the acquisition of incoming drawings, the automatic search for fitting orders and the
 * copying of mapped files. The tests write files and rows, run an engine and then compare
 * QJ_MAPPA_DXF, the log tables and the folders, since an engine has to keep these in step.
 * Acquisition calls Verifica before Esegui, and the batch and the copy call Prepara before Esegui.
 */
#include "CuttingRoom.h"
#include "automation/mapping/AcqFileArrivo.h"
#include "automation/mapping/CopiaFileMappa.h"
#include "automation/mapping/MappaAuto.h"
#include "automation/mapping/MappaFileDxfElab.h"

#include <QRegularExpression>

namespace torvi::test {
namespace {

class MappingEngine : public CuttingRoom {
protected:
    void map(const ArticleReference& combination, const QString& file, const QString& folder)
    {
        // An empty model or alternative goes in as null, the form in which the engines' own rows
        // are expected. The date is march unless an engine changes it later, which makes an update
        // visible.
        sql("insert into QJ_MAPPA_DXF (ID, ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, NOME_FILE, DATAORA_FILE, "
            "DIRECTORY) values (next value for QJ_MAPPA_DXF_ID, :article, :model, :alternative, :name, "
            ":modified, :folder)",
            {{"article", combination.Articolo},
             {"model", db::nullIfEmpty(combination.Modello)},
             {"alternative", db::nullIfEmpty(combination.ArticoloAlternativo)},
             {"name", file},
             {"modified", march},
             {"folder", folder}});
    }

    QStringList mappings()
    {
        // Sorting by ID gives the rows in the order in which they were inserted, so the expected
        // lists also fix that order.
        return rows("select ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, NOME_FILE, DATAORA_FILE, DIRECTORY "
                    "from QJ_MAPPA_DXF order by ID");
    }

    /// Acquires the incoming drawings, handing each to the work.
    void acquire(const std::function<void(TAcqFileArrivo&, const IncomingDrawing&)>& work)
    {
        TAcqFileArrivo engine(module(), path("drawings"));
        // Has to succeed first: it is the step that refuses missing folders or an origin without
        // drawings.
        engine.Verifica();
        EXPECT_TRUE(engine.Esegui([&](const IncomingDrawing& drawing) {
            work(engine, drawing);
            return true;
        }));
    }

    // Formats a time as a database value prints it, so that it can be compared with the text from
    // rows.
    static QString stamp(const QDateTime& moment) { return db::Value(moment).text(); }
};

TEST_F(MappingEngine, TheBatchLeavesEarlierMappingsAsTheyAreAndSeesOnlyArchivedDrawings)
{
    // A hidden file does not count as a drawing, so the folder is reported as having none although
    // A1 is ordered.
    installation.write("drawings/.A1.dxf");
    add({"1", "A1"});
    TMappaFileDxf hidden(module().GetDatabase(), path("drawings"));
    EXPECT_EQ(errorOf([&] { hidden.Prepara(); }),
              "Nessun file .dxf trovato nella directory " + path("drawings"));

    add({"2", "B2"});
    add({"3", "C3"});
    writeDated("drawings/A1.dxf", march.addDays(1));
    const QDateTime b2 = march.addDays(2);
    writeDated("drawings/B2.dxf", b2);
    // A1 is already mapped to another file in another folder. The newer A1.dxf in the archive must
    // not replace that row.
    map({"A1"}, "old.dxf", "elsewhere");
    // The first run maps B2, finds A1 mapped already and has no drawing for C3. The second finds
    // both A1 and B2 mapped, so the mapped count falls from 1 to 0 and the count of earlier
    // mappings rises from 1 to 2.
    for (int run = 0; run < 2; ++run) {
        TMappaFileDxf batch(module().GetDatabase(), path("drawings"));
        batch.Prepara();
        batch.Esegui();
        EXPECT_EQ(QList({batch.NumeroOrdini, batch.NumeroCombinazioni, batch.NumeroMappati,
                         batch.NumeroGiaMappati, batch.NumeroNonAbbinati}),
                  run == 0 ? QList({3, 3, 1, 1, 1}) : QList({3, 3, 0, 2, 1}));
    }
    EXPECT_THAT(mappings(), ElementsAre("A1|null|null|old.dxf|" + stamp(march) + "|elsewhere",
                                        "B2|null|null|B2.dxf|" + stamp(b2) + "|" + path("drawings")));
    // One row for each combination after two runs, so the second run did not add to what the first
    // had left. RISCONTRO is 1 where a mapping exists and 0 for C3.
    EXPECT_THAT(rows("select ARTICOLO, RISCONTRO from TMP_QJ_MAPPA_DXF order by 1"),
                ElementsAre("A1|1", "B2|1", "C3|0"));
}

TEST_F(MappingEngine, AReplacedDrawingDatesEveryMappingOfItsNameAndArrivesInTheCurrentFolder)
{
    for (const ArticleReference& combination : {ArticleReference{"A1", "M"}, {"A2"}, {"A3", "", "X"}})
        map(combination, "A1.dxf", "elsewhere");
    // Written without a set time, so the march date expected in the log as that of the old file
    // must come from the mapping and not from the disk.
    installation.write("drawings/a1.DXF", "old");
    const QDateTime arrived = march.addDays(1);
    writeDated("origin/A1.dxf", arrived, "new");
    installation.write("origin/.B1.dxf");
    acquire([](TAcqFileArrivo& engine, const IncomingDrawing& drawing) {
        // The hidden .B1.dxf is not counted, and it still lies in origin at the end.
        EXPECT_EQ(engine.NumeroFile, 1);
        ASSERT_TRUE(drawing.mapping);
        // Three combinations share the file name; the drawing carries the one that was mapped
        // first.
        EXPECT_EQ(drawing.mapping->combination, ArticleReference({"A1", "M"}));
        EXPECT_FALSE(drawing.FilePiuVecchio());
        engine.AggiornaFile(drawing);
    });
    const QString kept = scalar("select NOMEVECCHIOFILEINSTORICO from QJ_LOGAGGDXF").text();
    EXPECT_THAT(rows("select NOMEFILE, DATORANUOVOFILE, DATAORAVECCHIOFILE from QJ_LOGAGGDXF"),
                ElementsAre("A1.dxf|" + stamp(arrived) + "|" + stamp(march)));
    // One replacement is one operation: the three articles all refer to operation 1.
    EXPECT_THAT(rows("select CODICEARTICOLO, CODICEMODELLO, CODICEARTICOLOALTERNATIVO, ID_OPERAZIONEFILE "
                     "from QJ_LOGAGGARTDXF order by IDARTICOLODAMAPPA"),
                ElementsAre("A1|M|null|1", "A2|null|null|1", "A3|null|X|1"));
    // The date changes on the three mappings, while their folder stays "elsewhere" even though the
    // file was written to drawings.
    EXPECT_THAT(rows("select distinct DATAORA_FILE, DIRECTORY from QJ_MAPPA_DXF"),
                ElementsAre(stamp(arrived) + "|elsewhere"));
    // The name in history is 14 digits followed by the incoming name, so a test has to read it
    // from the log.
    EXPECT_TRUE(QRegularExpression(R"(^\d{14}A1\.dxf$)").match(kept).hasMatch()) << kept;
    // The new content lands under the existing spelling a1.DXF, which avoids a second file that
    // differs just in case; the old content is in history.
    EXPECT_EQ(contentOf("drawings/a1.DXF") + contentOf("history/" + kept), "newold");
    EXPECT_TRUE(TFile::Exists(path("origin/.B1.dxf")));
}

TEST_F(MappingEngine, ANewDrawingTakesAllItsMappingsAtOnceAndAVanishedOneNone)
{
    installation.write("origin/N.dxf", "new");
    const std::vector<ArticleReference> combinations = {{"A1"}, {"A2", "M"}, {"A3", "", "X"}};
    acquire([&](TAcqFileArrivo& engine, const IncomingDrawing& drawing) {
        EXPECT_FALSE(drawing.mapping);
        engine.InserisciMappatura(drawing, combinations);
        // The mappings can be seen through the engine as soon as the insertion returns. A3 was
        // mapped with the alternative X, so a search by article and model alone does not find it.
        EXPECT_EQ(engine.CercaFileMappato("A2", "M"), "N.dxf");
        EXPECT_EQ(engine.CercaFileMappato("A3", ""), std::nullopt);
        // Once moved, the drawing is no longer there to be mapped again.
        EXPECT_EQ(errorOf([&] { engine.InserisciMappatura(drawing, {{"B"}}); }),
                  "Impossibile copiare il file \"N.dxf\" da \"" + path("origin") + "/\" a \"" +
                      path("drawings") + "/\"");
    });
    const QString modified = stamp(QFileInfo(path("drawings/N.dxf")).lastModified());
    const QString folder = "|N.dxf|" + modified + "|" + path("drawings");
    EXPECT_THAT(mappings(), ElementsAre("A1|null|null" + folder, "A2|M|null" + folder, "A3|null|X" + folder));
    // A new drawing is logged as one operation for each combination, unlike a replacement, and has
    // no old date or history name. The failed attempt for B leaves neither a mapping nor a log
    // row.
    EXPECT_THAT(
        rows("select L.NOMEFILE, L.DATAORAVECCHIOFILE, L.NOMEVECCHIOFILEINSTORICO, A.CODICEARTICOLO "
             "from QJ_LOGAGGDXF L join QJ_LOGAGGARTDXF A on A.ID_OPERAZIONEFILE = L.ID order by L.ID"),
        ElementsAre("N.dxf|null|null|A1", "N.dxf|null|null|A2", "N.dxf|null|null|A3"));
    EXPECT_EQ(contentOf("drawings/N.dxf"), "new");
    EXPECT_THAT(filesIn("origin"), IsEmpty());
}

TEST_F(MappingEngine, TheAcquisitionNamesTheFolderThatIsMissing)
{
    const char* origin = "AcqFileOrd_DirOrigine";
    const char* history = "AcqFileOrd_DirStorico";
    // The cases depend on their order, because a setting stays as the previous case left it. The
    // third empties the origin and the fourth restores it, so that the fifth can fail on the
    // history folder alone.
    const struct {
        const char* setting;
        QString value, dxf, message;
    } cases[] = {
        {history, path("history"), "", "Cartella file dxf non impostata"},
        {history, path("history"), path("none"), "Cartella file dxf " + path("none") + " non trovata"},
        {origin, "", path("drawings"),
         "Directory origine (Parametri per acquisizione file articoli ordini) non impostata"},
        {origin, path("origin"), path("drawings"),
         "Nessun file .dxf trovato nella directory " + path("origin")},
        {history, path("none"), path("drawings"),
         "Directory storico (Parametri per acquisizione file articoli ordini) " + path("none") +
             " non trovata"},
    };
    // The origin holds just a hidden drawing. The last case still expects the message about the
    // history folder, so the folders are checked before drawings are looked for.
    installation.write("origin/.hidden.dxf");
    for (const auto& each : cases) {
        setSetting(each.setting, each.value);
        TAcqFileArrivo engine(module(), each.dxf);
        EXPECT_EQ(errorOf([&] { engine.Verifica(); }), each.message);
    }
}

TEST_F(MappingEngine, TheAutomaticMappingLooksBackWholeDaysFromToday)
{
    const QDate today = QDate::currentDate();
    add({"1", "AB.12.3"});
    add({.number = "2", .article = "AB.12.4", .date = today.addDays(-1)});
    add({"3", "X", "<MODELLO: AB.12> <ARTICOLO: Z>"});
    // The numbers of the orders proposed, or what was thrown.
    const auto found = [&](const QString& file, int days) {
        QStringList numbers;
        const QString error = errorOf([&] {
            for (const auto& order : TMappaAuto{path("origin/" + file), days}.Esegui(module().GetDatabase()))
                numbers << order.NDocumento;
        });
        return numbers.isEmpty() ? error : numbers.join(u',');
    };
    // Zero days means today alone, and one day adds yesterday's order 2. Order 3 has the
    // alternative article Z, which overrules its model AB.12, so it answers to Z.dxf only.
    EXPECT_EQ(found("ART-AB-12.dxf", 0), "1");
    EXPECT_EQ(found("ART-AB-12.dxf", 1), "1,2");
    EXPECT_EQ(found("Z.dxf", 0), "3");
    EXPECT_EQ(found("AB.12.dxf", 1), "Nessun ordine compatibile individuato");
    // A negative span contains no orders at all, which has a message of its own, distinct from
    // orders that exist but do not fit.
    EXPECT_EQ(found("ART-AB-12.dxf", -1), "Nessun ordine trovato nell'intervallo temporale indicato");
}

TEST_F(MappingEngine, ACopyOverwritesKeepsTheTimeAndCountsOnlyItsOwnRun)
{
    map({"A"}, "A1.dxf", path("drawings"));
    map({"B"}, "gone.dxf", path("drawings"));
    writeDated("drawings/A1.dxf", march, "mapped");
    // An older copy under another spelling has to be overwritten in place, not joined by a second
    // file.
    installation.write("out/a1.dxf", "stale");
    TCopiaFileMappa copy(module().GetDatabase(), path("out"));
    // The same object runs twice. Counts of 1 and a single entry in ElencoNonTrovati show that the
    // first run's results are cleared before the second.
    for (int run = 0; run < 2; ++run) {
        copy.Prepara();
        copy.Esegui();
    }
    EXPECT_EQ(QList({copy.NumeroTrovati, copy.NumeroCopiati}), QList({1, 1}));
    EXPECT_THAT(copy.ElencoNonTrovati, ElementsAre(path("drawings/gone.dxf")));
    EXPECT_THAT(copy.ElencoNonCopiati, IsEmpty());
    EXPECT_EQ(contentOf("out/a1.dxf"), "mapped");
    // The copy keeps the time of the mapped drawing and does not take the moment of copying.
    EXPECT_EQ(QFileInfo(path("out/a1.dxf")).lastModified(), march);
}

} // namespace
} // namespace torvi::test
