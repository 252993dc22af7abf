/*
 * Runs the engines between the work orders and the cutting software on real files: the converter,
 * the order export, the exchange of articles and layouts, and the layout check. Small shell
 * scripts stand for the converter, and files written by the tests for the cutting software's
 * answers. Each engine gets the fixture's data module and adds its messages to one summary, so the
 * tests judge it by its result, its last lines and the files it leaves. Many cases concern files
 * that must not be moved, replaced or read.
 */
#include "CuttingRoom.h"
#include "automation/conversion/ElabShcHandler.h"
#include "automation/exchange/ExportAtom.h"
#include "automation/exchange/LayElabAgent.h"
#include "automation/exchange/LayoutCheck.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace torvi::test {
namespace {

using testing::Contains;

// The suites below are aliases of this class, so they share its helpers while their tests run
// under their own suite names. The summary is not cleared between calls within a test, which is
// why most checks look at its last line.
class Engines : public CuttingRoom {
protected:
    // Installs the script under a folder with a blank in its name, so the command has to be passed
    // on unsplit. False means either that Prepara refused the order or that the conversion failed.
    // A refusal with any other text also fails the test.
    bool convertWith(const QByteArray& converter, const QString& barcode = "%1")
    {
        setSetting("ConvDxf_ProgrammaConverter", installation.script("my programs/converter", converter));
        TElabShcHandler handler(module(), summaryIn(summary));
        if (const QString error = errorOf([&] { handler.Prepara(barcode); }); error != "(no error)") {
            EXPECT_EQ(error, "Elaborazione non consentita");
            return false;
        }
        return handler.Esegui();
    }

    TLayElabAgent agent() { return {module(), summaryIn(summary)}; }
    bool check(const QString& barcode)
    {
        return LayoutCheck(module(), summaryIn(summary)).VerificaLay(barcode);
    }

    QStringList summary;
};

using Converter = Engines;

// The drawing is found under the prefix P1, though the article is A1. What the work and base
// folders held goes to the two history folders, under the folder's old name behind a stamp.
TEST_F(Converter, StartsInAnEmptyFolderAndKeepsTheOldOnes)
{
    setSetting("AcqFileOrd_PrefissiArt", "P1");
    add({"1", "A1"});
    for (const char* file : {"drawings/P1A1.dxf", "work/A1/old.shc", "base/ART-A1/sub/1.lay"})
        installation.write(file);

    EXPECT_TRUE(convertWith(R"(touch "$1.seen")"));
    EXPECT_THAT(summary,
                ElementsAre("Articolo trovato: A1 - Borsa", "Programma converter eseguito con successo"));
    EXPECT_THAT(filesIn("work/A1"), ElementsAre("P1A1.dxf", "P1A1.dxf.seen"));
    EXPECT_THAT(foldersIn("base"), IsEmpty());
    // The first 14 characters of the moved folder's name. The same stamp is then used to look in
    // old-lay, so both moves of one run must bear the same one.
    const QString stamp = foldersIn("old-shc").value(0).left(14);
    EXPECT_THAT(filesIn("old-shc/" + stamp + "A1"), ElementsAre("old.shc"));
    EXPECT_THAT(filesIn("old-lay/" + stamp + "ART-A1/sub"), ElementsAre("1.lay"));
}

TEST_F(Converter, FailsWhenItCrashesOrLeavesNothing)
{
    add({"1", "A1"});
    installation.write("drawings/A1.dxf");
    // An exit code other than 0 is accepted when a shape file was left, whatever the case of its
    // extension. With no such file it is a failure, and so is a converter that was killed, even if
    // it left the file.
    EXPECT_TRUE(convertWith(R"(touch "${1%.*}.SHC"; exit 3)"));
    for (const char* converter : {"exit 3", R"(touch "${1%.*}.shc"; kill -9 $$)"}) {
        EXPECT_FALSE(convertWith(converter));
        EXPECT_THAT(summary.last(), HasText("Errore indefinito durante l'esecuzione di"));
    }
}

TEST_F(Converter, RunsInAGroupOfItsOwnWithNoneOfOurFiles)
{
    add({"1", "A1"});
    installation.write("drawings/A1.dxf");
    const int ours = ::open(QFile::encodeName(path("drawings/A1.dxf")).constData(), O_RDONLY);
    // Numbers 0 to 2 are open in the converter anyway, so the check for an inherited file means
    // something only from 3 on.
    ASSERT_GE(ours, 3);
    // Field 5 of the stat line is the process group, and it equals the process's own number only
    // for the leader of a group. The second line leaves a mark if our open drawing is visible in
    // the converter, and the final "true" makes the script succeed either way.
    const QByteArray converter = R"sh([ "$(cut -d' ' -f5 /proc/$$/stat)" = $$ ] && touch "$1.alone")sh"
                                 "\n[ -e /proc/$$/fd/" +
                                 QByteArray::number(ours) + R"sh( ] && touch "$1.ours"; true)sh";
    const bool converted = convertWith(converter);
    ::close(ours);
    EXPECT_TRUE(converted);
    EXPECT_THAT(filesIn("work/A1"), ElementsAre("A1.dxf", "A1.dxf.alone"));
}

TEST_F(Converter, KeepsAFolderThatItCouldNotMoveWhole)
{
    add({"1", "A1"});
    installation.write("drawings/A1.dxf");
    // The link is what the move cannot handle. Both files must still be in the work folder
    // afterwards, since half a move would split the article between two places.
    QFile::link(installation.write("work/A1/A1.shc"), path("work/A1/link"));
    EXPECT_FALSE(convertWith("true"));
    EXPECT_THAT(summary.last(), HasText("Fallito spostamento directory"));
    EXPECT_THAT(filesIn("work/A1"), ElementsAre("A1.shc", "link"));
}

TEST_F(Converter, MovesNothingForNamesThatAreNotPlain)
{
    // A model named ".." would lead out of the folders if it were used as a name. The order is
    // still converted, by its plain article.
    add({"1", "A1", "<MODELLO: ..>"});
    add({"2", ".."});
    add({"3", "X"});
    // Set afterwards because add() would have stored an empty article as null.
    sql("update RIGHEORDC set CODICEARTICOLO = '' where CODICEARTICOLO = 'X'");
    // Even the odd articles have a drawing, ".." with "...dxf" and the empty one with ".dxf", so a
    // missing drawing cannot be the reason for the refusal. Folder B stands for what would be
    // swept away if the work folder itself were moved.
    for (const char* file : {"drawings/A1.dxf", "drawings/...dxf", "drawings/.dxf", "work/B/B.shc"})
        installation.write(file);
    EXPECT_TRUE(convertWith("true", "%1"));
    EXPECT_FALSE(convertWith("true", "%2"));
    EXPECT_FALSE(convertWith("true", "%3"));
    EXPECT_THAT(foldersIn("old-shc") + foldersIn("old-lay"), IsEmpty());
}

using OrderFile = Engines;

TEST_F(OrderFile, HoldsTheRowsToCutAsTheCuttingSoftwareReadsThem)
{
    const int id = add({.number = "77", .article = "A1", .sizes = {"380", "385", "371", "0385", "M"}});
    // Halves go to the even number: 2.5 becomes 2 and 3.5 becomes 4. Rows 3 and 4 get the default
    // of 1 and row 5 gets 0, which leaves it out, so the order has 4 rows and 2 + 4 + 1 + 1 = 8
    // pairs.
    sql("update RIGHEORDC set QUANTITAINCIFRE = decode(NRIGA, 1, 2.5, 2, 3.5, 5, 0, 1);"
        "update RIGHEORDC set CODICEARTICOLO = 'B&2', CODICEARTICOLOCLIFOR = 'CAFFÈ \"<' where NRIGA = 4");
    const TDataModuleDocF documents(session());
    EXPECT_TRUE(TExportAtomForm(documents).ScriviOrdine(id, path("order.xml"), "ART-A1"));
    // The given ART-A1 replaces the order's own article but not the different one of row 4. Size
    // 385 is written as 38.5, while 0385 stays as it is. The replacement at the end turns the line
    // ends of this text into the CR LF of the file.
    EXPECT_EQ(contentOf("order.xml"), QByteArray(R"(<?xml version="1.0" encoding="utf-8" ?>
<OrderList Count="1">
<Order Code="77" Total="8" Count="4">
<OrderRow Type="Article">
<Article Code="ART-A1" Size="38" Material="VITELLO" Quantity="2" />
</OrderRow>
<OrderRow Type="Article">
<Article Code="ART-A1" Size="38.5" Material="VITELLO" Quantity="4" />
</OrderRow>
<OrderRow Type="Article">
<Article Code="ART-A1" Size="37" Material="VITELLO" Quantity="1" />
</OrderRow>
<OrderRow Type="Article">
<Article Code="B&amp;2" Size="0385" Material="CAFFÈ &quot;&lt;" Quantity="1" />
</OrderRow>

</Order>
</OrderList>
)")
                                          .replace('\n', "\r\n"));
}

TEST_F(OrderFile, NeverSharesItsName)
{
    // The set drops repeated names, so its size shows that 500 names made in quick succession all
    // differ.
    QSet<QString> names;
    for (int order = 0; order < 500; ++order)
        names << newOrderFile(path("atom/Orders"));
    EXPECT_EQ(names.size(), 500);
}

TEST_F(OrderFile, NeverReplacesAnotherWorkstationsFile)
{
    const int id = add({.number = "77", .article = "A1"});
    // The name differs only in case from the one to be written, and must still count as taken.
    installation.write("atom/Orders/ORDER.XML", "theirs");
    EXPECT_FALSE(
        TExportAtomForm(TDataModuleDocF(session())).ScriviOrdine(id, path("atom/Orders/order.xml"), {}));
    EXPECT_EQ(contentOf("atom/Orders/ORDER.XML"), "theirs");
    EXPECT_THAT(filesIn("atom/Orders"), ElementsAre("ORDER.XML"));

    // Two workstations writing at once, named by the same clock.
    constexpr int each = 300;
    const QString folder = path("atom/Orders");
    const auto writeOrders = [&] {
        for (int order = 0; order < each; ++order) {
            // writeNew refuses a name that exists, so a clash costs another try with a new name
            // and never a file.
            while (!files::writeNew(newOrderFile(folder), QByteArray::number(order)))
                ;
        }
    };
    const pid_t other = ::fork();
    // The child leaves through _exit, so that it does not go on to run the rest of the tests or
    // tear down the folders that the parent still uses.
    if (other == 0) {
        writeOrders();
        ::_exit(0);
    }
    writeOrders();
    // Stays -1 if the fork or the wait fails, so that neither passes for a child that ended well.
    int status = -1;
    ::waitpid(other, &status, 0);
    EXPECT_EQ(status, 0);
    // 300 files from each process and the one that was there before, 601 in all: one fewer would
    // mean that an order was overwritten.
    EXPECT_EQ(filesIn("atom/Orders").size(), 2 * each + 1);
}

using Exchange = Engines;

TEST_F(Exchange, PrefersTheBaseFolderUnlessTheWorkOneIsNewer)
{
    add({"1", "A1"});
    EXPECT_FALSE(agent().find("%1"));
    EXPECT_THAT(summary.last(), HasText("Nessuna alternativa di \"A1\""));
    writeDated("base/ART-A1/ART-A1.shc", march);
    for (auto [later, chosen, line] :
         {std::tuple{-1, "ART-A1", "File Directory lavoro base \""},
          {0, "ART-A1", "in linea (03/03/2025 14:05:09)"},
          {1, "A1", "A1.shc\" più recente (03/03/2025 14:05:09) del file Directory lavoro base"}}) {
        // One millisecond either way decides, though the messages show only seconds. At the same
        // time the base folder wins; the work one is taken only when it is strictly newer.
        writeDated("work/A1/A1.shc", march.addMSecs(later));
        EXPECT_EQ(agent().find("%1").value().folder.name, chosen);
        EXPECT_THAT(summary.last(), HasText(line));
    }
}

TEST_F(Exchange, RenewsTheCuttingSoftwaresCopyOfTheArticle)
{
    add({"1", "A1"});
    for (const char* file : {"work/A1/A1.shc", "work/A1/a.DIE", "work/A1/A1.dxf", "atom/Articles/A1/old.shc"})
        installation.write(file, "ours");
    // Analizza removes the old copy of the article, so old.shc is gone before anything is sent.
    // The a.DIE written next therefore counts as the cutting software's own and must survive the
    // sending. The drawing is not sent at all.
    const auto info = agent().Analizza("%1").value();
    installation.write("atom/Articles/A1/a.DIE", "theirs");
    EXPECT_TRUE(agent().send(info));
    EXPECT_THAT(filesIn("atom/Articles/A1"), ElementsAre("a.DIE", "A1.shc"));
    EXPECT_EQ(contentOf("atom/Articles/A1/a.DIE"), "theirs");

    // A subfolder in the old copy keeps it from being removed, and the analysis has to stop there.
    installation.folder("atom/Articles/A1/sub");
    EXPECT_FALSE(agent().Analizza("%1"));
    EXPECT_THAT(summary.last(), HasText("Fallita rimozione dir."));
    TDirectory::Delete(path("atom/Orders"));
    EXPECT_FALSE(agent().send(info));
    EXPECT_THAT(summary.last(), HasText("Fallita creazione file"));
}

TEST_F(Exchange, NeverTakesOurOwnFolderForTheOldCopy)
{
    add({"1", "A1"});
    installation.write("base/A1/A1.shc");
    // Written as "Base" though the folder is "base", so the two must be recognised as one without
    // regard to case. Otherwise the removal of the old copy would delete the article's own files.
    setSetting("Atom_DirArticles", path("Base"));
    EXPECT_FALSE(agent().Analizza("%1"));
    EXPECT_THAT(filesIn("base/A1"), ElementsAre("A1.shc"));
}

TEST_F(Exchange, JudgesABatchByItsNewVerdicts)
{
    const struct {
        int processed, failed;
        const char* lastLine;
        bool goesOn;
    } cases[] = {{2, 1, "(raggiunta quota files)", true},
                 {0, 3, "Lavorazione fallita (3 di 3 files", false},
                 {0, 4, "Lavorazione fallita (Nessun files", false}};
    for (int files = 0; const auto& each : cases) {
        TLayElabAgent waiting = agent();
        waiting.Verifica();
        EXPECT_THAT(summary.last(), HasText("valore di default 30 secondi"));
        // Takes the number of verdicts already there, so it has to come before the new ones are
        // written. The folders are not emptied between the cases: the second starts with three old
        // verdicts, and counting those would end its wait too early.
        waiting.ContaIniziali();
        // The first verdicts go to the processed folder and the rest to the failed one. The number
        // runs on through all the cases, so no file replaces an earlier one.
        for (int verdict = 0; verdict < each.processed + each.failed; ++verdict)
            installation.write((verdict < each.processed ? "atom/ProcessedOrders/" : "atom/FailedOrders/") +
                               QString::number(++files));
        // The batch is of three orders. One processed order is enough to go on, as with 2 and 1;
        // with failures alone it stops.
        EXPECT_EQ(waiting.AttendiLavorazione(3, nullptr), each.goesOn);
        EXPECT_THAT(summary.last(), HasText(each.lastLine));
    }
}

TEST_F(Exchange, CollectsOnlyTheWorkOrdersOwnLayouts)
{
    add({"123", "A1"});
    add({"1234", "A1"});
    // This order's barcode is a bare "%". Its empty number would match the start of every layout,
    // so collecting for it has to fail and move nothing.
    add({"", "A1"});
    installation.write("work/A1/A1.shc");
    // For order 123 a name may go on with "_A" or "01", and the extension may be in capitals.
    // 1234_A.lay belongs to the other order, and 9123.lay has the number in the wrong place.
    for (const QString name : {"123_A.lay", "12301.LAY", "1234_A.lay", "123.txt", "9123.lay"})
        installation.write("atom/Layouts/" + name);
    EXPECT_FALSE(agent().collect(agent().find("%").value()));
    EXPECT_TRUE(agent().collect(agent().find("%123").value()));
    EXPECT_THAT(filesIn("base/A1"), ElementsAre("12301.LAY", "123_A.lay", "A1.shc"));
    EXPECT_THAT(filesIn("atom/Layouts"), ElementsAre("123.txt", "1234_A.lay", "9123.lay"));
}

TEST_F(Exchange, LeavesALayoutThatTheCuttingSoftwareIsStillWritingWhereItIs)
{
    add({"1", "A1"});
    installation.write("work/A1/A1.shc");
    const QByteArray pairs = "TG 380\r\nTG 385\r\n";
    installation.write("atom/Layouts/1_a.lay", pairs);
    QFile writer(installation.write("atom/Layouts/1_b.lay", pairs));
    // The file already holds both sizes and looks complete. Only its being open for writing shows
    // that more may come.
    ASSERT_TRUE(writer.open(QFile::Append));
    const TLayElabInfo info = agent().find("%1").value();

    EXPECT_FALSE(agent().collect(info));
    EXPECT_THAT(summary, Contains(HasText("Effettuato spostamento file \"1_a.lay\"")));
    EXPECT_EQ(summary.last(),
              "File \"1_b.lay\" lasciato in \"" + path("atom/Layouts/") +
                  "\": la lavorazione macchina lo sta ancora scrivendo, e sarà spostato dalla "
                  "prossima elaborazione della bolla");
    EXPECT_THAT(filesIn("base/A1"), ElementsAre("1_a.lay", "A1.shc"));
    EXPECT_THAT(filesIn("atom/Layouts"), ElementsAre("1_b.lay"));

    writer.write(pairs);
    writer.close();
    // The same info serves for the second try, which must bring over the whole file with the part
    // added in between.
    EXPECT_TRUE(agent().collect(info));
    EXPECT_EQ(contentOf("base/A1/1_b.lay"), pairs + pairs);
    EXPECT_THAT(filesIn("atom/Layouts"), IsEmpty());
}

using Layouts = Engines;

TEST_F(Layouts, AFailingWorkOrderIsSignedOnceLoggedAndMarked)
{
    add({"1", "A1"});
    // Only the number of sizes is compared, not which they are: the order has 38 and 38.5, and the
    // file names 38 and 39.
    installation.write("base/A1/1_a.lay", "TG 38\r\nTG 39\r\n");
    // Four lines against two sizes are accepted, so a layout may hold the whole set more than
    // once. The line without TG is ignored.
    installation.write("base/A1/1_b.lay", "x\nTG 38\nTG 39\nTG 38\nTG 39");
    // Counts as 1, because a line must begin with "TG" in capitals and a blank. Small letters, a
    // leading blank and a missing blank each rule one out.
    installation.write("base/A1/1_c.lay", "TG 38\r\ntg 39\r\n TG 39\r\nTG39");
    installation.write("base/A1/1_d.lay");
    installation.write("work/A1/1_skipped.lay");
    // Neither a refusal to type nor an empty text is taken as a signature, so it is asked for
    // again until there is one. It then serves for both failing files, and the files in order are
    // logged without it.
    user.willType(std::nullopt);
    user.willType("");
    user.willType("Rossi");

    EXPECT_FALSE(check("%1"));
    ASSERT_EQ(user.messages.size(), 1);
    EXPECT_EQ(user.messages[0].title, "TorviRobo");
    EXPECT_THAT(user.read(),
                ElementsAre("Errore verifica lay %1\nTaglie file 0\nFile: " + path("base/A1/1_d.lay")));
    EXPECT_THAT(rows("select NOMEFILE, TOT_TG_FILE, TOT_TAGLIE_BOLLA, PROGRESSIVO, STATUS, FIRMA "
                     "from LOG_VERIFICA_LAY order by ID"),
                ElementsAre("1_a.lay|2|2|1|OK|", "1_b.lay|4|2|1|OK|", "1_c.lay|1|2|1|ERRORE|Rossi",
                            "1_d.lay|0|2|1|ERRORE|Rossi"));
    EXPECT_THAT(rows("select INFO3, PERSONARIFERIMENTO from ORDC"), ElementsAre("A1|ERRORE TAGLIE ELAB LAY"));
}

TEST_F(Layouts, OddOrdersAreJudgedWithoutHarm)
{
    // The size is stored as null, so the order has none to compare with. The layout must then be
    // logged as an error and not lead to a division by zero.
    add({.number = "1", .article = "A1", .sizes = {""}});
    add({"2", "A1"});
    add({"3", "A1"});
    // As a folder name ".." would lead from the work or base folder up to the installation, where
    // 3.lay is waiting. That file must not appear in the log.
    sql("update ORDC set INFO3 = '..' where NDOCUMENTO = '3'");
    installation.write("work/A1/1.lay", "TG 38");
    installation.write("3.lay");

    user.willType("Rossi");
    EXPECT_FALSE(check("%1")) << "no sizes";
    EXPECT_TRUE(check("%2")) << "no layouts";
    EXPECT_TRUE(check("%3")) << "no such folder";
    EXPECT_EQ(errorOf([&] { check("%4"); }), "Impossibile determinare l'articolo di riferimento");
    EXPECT_THAT(rows("select NOMEFILE, STATUS from LOG_VERIFICA_LAY"), ElementsAre("1.lay|ERRORE"));
}

TEST_F(Layouts, ALayoutThatIsStillBeingWrittenIsJudgedOnceItIsWhole)
{
    add({"1", "A1"});
    installation.write("base/A1/1_a.lay", "TG 38\r\nTG 39\r\n");
    QFile writer(installation.write("base/A1/1_b.lay", "TG 38\r\n"));
    ASSERT_TRUE(writer.open(QFile::Append));
    // Judged now, 1_b.lay would have one size of two and be an error. It is left out instead: no
    // log row, no signature and no mark on the order, though the check as a whole does not pass.
    EXPECT_FALSE(check("%1"));
    EXPECT_EQ(summary.last(), "File " + writer.fileName() + " non verificato: lo si sta ancora scrivendo");
    EXPECT_THAT(rows("select NOMEFILE, STATUS from LOG_VERIFICA_LAY"), ElementsAre("1_a.lay|OK"));
    EXPECT_THAT(rows("select PERSONARIFERIMENTO from ORDC"), ElementsAre("null"));

    writer.write("TG 39\r\n");
    writer.close();
    EXPECT_TRUE(check("%1"));
    // Each check adds its own rows, so 1_a.lay appears twice and 1_b.lay only from the second.
    EXPECT_THAT(rows("select NOMEFILE, TOT_TG_FILE from LOG_VERIFICA_LAY order by ID"),
                ElementsAre("1_a.lay|2", "1_a.lay|2", "1_b.lay|2"));
}

} // namespace
} // namespace torvi::test
