/*
 * Exports one small answer, or one too big for the disk, to text, spreadsheets, dBase and Paradox
 * files and database tables, then reads the result back. Most checks hand a finished request to
 * the exporter through exportAs; the last two go through the dialog, whose steps are queued before
 * it opens. Besides the content, the tests watch the operator's messages and the target folder,
 * where a failed export must spare older files and leave no partial ones. The fixture's answer,
 * settings and options are shared with the exporter, so a test changes them before exporting.
 */
#include "platform/files/Files.h"
#include "platform/tables/TableFile.h"
#include "platform/text/Windows1252.h"
#include "query/export/AnswerExporter.h"
#include "query/export/QIBEsp.h"
#include "session/location/AdministratorPassword.h"
#include "session/office/LibreOfficeUtils.h"
#include "support/CompanyTest.h"
#include "support/FirebirdServer.h"
#include "support/Tables.h"
#include "support/Widgets.h"

#include <QApplication>
#include <QDir>
#include <QScopeGuard>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <csignal>

namespace torvi::test {
namespace {

using namespace query;
using enum ExportKind;

// Members are built in the order of their declaration and destroyed in reverse. The transaction
// needs the database, the answer needs the transaction and the exporter needs nearly all of them,
// so the order must be kept.
class Export : public CompanyTest {
protected:
    void SetUp() override
    {
        // The first record fills each column type and carries a euro sign, quotes, a semicolon and
        // a line break. The second has text that a spreadsheet could take for a formula, the third
        // leading zeros that a conversion to a number would lose. Their remaining fields are null.
        sql("create table MERCE (ID integer not null, NOME varchar(12), PESO double precision,"
            " PREZZO numeric(9, 2), GIORNO date, MOMENTO timestamp, NOTE blob sub_type text)");
        sql("insert into MERCE values (1, 'Più €; \"sì\"', -1234567890.12345, 12.5, '2024-12-31', '2024-02-01 08:05:09', :note)",
            {{"note", "uno;due\r\ntre"}});
        sql("insert into MERCE (ID, NOME, PESO) values (2, '=1+1', 0); insert into MERCE (ID, NOME) values (3, '007')");
        answer.run({"select * from MERCE order by ID"});
    }

    /// A table of 10^digits rows, without storing them.
    static QString manyRows(int digits)
    {
        // Each cross join multiplies the rows by ten: 5 digits give one list and four joins, so
        // 100,000 rows. The argument must be at least 1.
        return "(select first 10 1 as N from RDB$TYPES)" +
               QString(" cross join (select first 10 1 as N from RDB$TYPES)").repeated(digits - 1);
    }

    void exportAs(ExportKind kind, const QString& name, const TextLayout& layout = {},
                  ExportAction action = ExportAction::Export)
    {
        // Goes straight to the export without the dialog. The spreadsheet program and the template
        // are filled in for all kinds, though only some actions use them.
        exporter.carryOut(
            {kind, action, folder, name, layout, TrovaDirLibreOffice() + "scalc", "modello.ods"});
    }

    QStringList lines(const QString& name) const
    {
        // The last record ends with a line break too; dropping its two characters keeps split from
        // adding an empty line at the end.
        return text::fromWindows1252(files::read(folder + name)).chopped(2).split("\r\n");
    }

    QStringList filesMade() const
    {
        // Hidden entries and folders count as well, so a temporary file left behind is noticed.
        // QDir sorts names without regard to case, which fixes the order that the tests expect.
        return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The space and the accent in the name put the path handling of each exporter to the test.
    const QString folder = installation.folder("uscita però");
    db::Connection database{installation.company()};
    db::Transaction transaction{database, db::mask::noWait, db::View::PerAction};
    AnswerSet answer{transaction};
    QuerySettings settings{1, "Esempio"};
    QueryOptions options{.DirectoryBin = installation.folder("bin"), .DittaCorrente = "Esempio"};
    QWidget window;
    AnswerExporter exporter{&window, answer, settings, options};
};

TEST_F(Export, WritesTextInEveryLayout)
{
    // Characters that would break a record are replaced: with ; as separator the text's own ;
    // becomes a comma, and without full memos the carriage return and line feed turn into a space
    // each. A comma as separator brings decimal points. Qualified headings carry a type, with the
    // length for text and the decimals for numeric. In the fixed layout no line break tag is
    // given, so the memo runs on to a second line.
    const struct {
        TextLayout layout;
        QStringList firstLines;
    } cases[] = {
        {{},
         {"ID;NOME;PESO;PREZZO;GIORNO;MOMENTO;NOTE",
          "1;Più €, \"sì\";-1234567890,12345;12,5;31/12/2024;01/02/2024 08:05:09;uno,due  tre",
          "2;=1+1;0;;;;"}},
        {{.separator = ",", .qualifiedHeadings = true, .fullMemos = true, .lineBreakTag = "<br>"},
         {"*I_ID,A12_NOME,N_PESO,N2_PREZZO,D_GIORNO,TS_MOMENTO,M_NOTE",
          "1,Più €; \"sì\",-1234567890.12345,12.5,31/12/2024,01/02/2024 08:05:09,uno due<br>tre"}},
        {{.separator = "|",
          .fixedLength = true,
          .headings = false,
          .qualifiedHeadings = true,
          .fullMemos = true},
         {"1          |Più €; \"sì\" |-1234567890,12345|12,5           |31/12/2024|01/02/2024 08:05:09|uno,due",
          "tre                  "}},
    };
    // Hiding NOME and narrowing GIORNO changes nothing in these exports: both still appear in
    // full.
    answer.look[1].Vis = false;
    answer.look[4].Dim = 2;
    for (const auto& [layout, firstLines] : cases) {
        exportAs(Testo, "a.csv", layout);
        EXPECT_EQ(lines("a.csv").first(firstLines.size()), firstLines);
        EXPECT_THAT(user.read(), ElementsAre("EXPORT SU FILE TERMINATO !!!"));
    }
}

TEST_F(Export, GroupsDigitsAndReadsRichMemosOfAnAnswerWithTwinColumns)
{
    sql("update MERCE set NOTE = :rich where ID = 2",
        {{"rich",
          R"({\rtf1\ansi{\fonttbl{\f0 Arial;}}{\*\generator x;}\b citt\´e0\b0  \u8364?\par \{fine\}\par})"}});
    answer.run({"select PESO, PESO, NOTE from MERCE where ID < 3 order by ID"});
    answer.look[0].Raggruppa.grouping = Grouping::TwoDecimals;
    answer.look[1].Raggruppa.grouping = Grouping::NoDecimals;
    exportAs(Testo, "a.csv", {.fullMemos = true, .plainRtf = true, .lineBreakTag = "/"});
    EXPECT_THAT(
        lines("a.csv"),
        ElementsAre("PESO;PESO1;NOTE", "-1.234.567.890,12; -1.234.567.890;uno,due/tre", ";;città €/{fine}"));
}

// One kind of export with the first record as another program reads it back and the message that
// the operator gets.
struct SheetCase {
    ExportKind kind;
    const char* file;
    const char* firstRecord;
    const char* message;
};

// GoogleTest finds this function by its name and prints a case with it; without it the raw bytes
// of the struct would appear.
void PrintTo(const SheetCase& each, std::ostream* out)
{
    *out << "Kind" << static_cast<int>(each.kind);
}

class SheetExport : public Export, public testing::WithParamInterface<SheetCase> {};

// Values without quotes were read as numbers or dates, those in quotes as text. Here the
// semicolons and the line break of the memo survive.
constexpr char typed[] =
    "1|'Più €; \"sì\"'|-1234567890.12345|12.5|2024-12-31|2024-02-01 08:05:09|'uno;due\\ntre'";
// Numbers and dates keep their types, but the text shows the replacements known from the text
// export: a comma for the semicolon and a space for the line break.
constexpr char converted[] =
    "1|'Più €, \"sì\"'|-1234567890.12345|12.5|2024-12-31|2024-02-01 08:05:09|'uno,due tre'";
constexpr char sheetWritten[] = "EXPORT SU FILE EXCEL TERMINATO !!!";
// ExcelLTesto gives text cells throughout, so numbers and dates appear as they are written in
// Italian. The DBF case loses the time of MOMENTO and keeps its date.
const SheetCase sheetCases[] = {
    {Excel, "a.xls", typed, sheetWritten},
    {ExcelX, "a.xlsx", typed, sheetWritten},
    {ExcelL, "a.xls", converted, sheetWritten},
    {ExcelLTesto, "a.xls",
     "'1'|'Più €, \"sì\"'|'-1234567890,12345'|'12,5'|'31/12/2024'|'01/02/2024 08:05:09'|'uno,due tre'",
     sheetWritten},
    {LibreOfficeXLS, "a.xls", converted, "Operazione completata"},
    {LibreOfficeXLSX, "a.xlsx", converted, "Operazione completata"},
    {DBF, "a.DBF", "1|'Più €; \"sì\"'|-1234567890.12345|12.5|2024-12-31|2024-02-01|'uno;due\\ntre'",
     "EXPORT SU TABELLA IN FORMATO DBF TERMINATO !!!"},
};
INSTANTIATE_TEST_SUITE_P(EveryKind, SheetExport, testing::ValuesIn(sheetCases));

TEST_P(SheetExport, IsReadBackByAnotherProgram)
{
    // A text file with the same base name stands in the folder beforehand. The export must neither
    // overwrite nor delete it, nor leave any further file beside the result.
    installation.write("uscita però/a.csv", "mine");
    exportAs(GetParam().kind, GetParam().file, {.separator = "|", .fullMemos = true});
    EXPECT_THAT(user.read(), ElementsAre(GetParam().message));
    // '=1+1' must come back as text and not as 2, and '007' with its zeros. The five bars after it
    // show that nulls stay empty cells.
    EXPECT_THAT(readTable(folder + GetParam().file),
                ElementsAre("'ID'|'NOME'|'PESO'|'PREZZO'|'GIORNO'|'MOMENTO'|'NOTE'", GetParam().firstRecord,
                            HasText("|'=1+1'|"), HasText("|'007'|||||")));
    EXPECT_THAT(filesMade(), ElementsAre("a.csv", GetParam().file));
    EXPECT_EQ(files::read(folder + "a.csv"), "mine");
}

TEST_F(Export, ExcelLIsNotMisledByAPictureOrAFraction)
{
    // The blob's middle byte has no character in Windows-1252 and is dropped, leaving AB. The text
    // 1/2 must not turn into a date or a number.
    answer.run({"select cast(x'419D42' as blob) as FOTO, '1/2' as TAGLIA from RDB$DATABASE"});
    exportAs(ExcelL, "a.xls");
    EXPECT_THAT(readTable(folder + "a.xls"), ElementsAre("'FOTO'|'TAGLIA'", "'AB'|'1/2'"));
}

TEST_F(Export, AFullDiskIsAnErrorAndSparesTheOldFile)
{
    answer.run(
        {"select cast(lpad('', 200, 'x') as varchar(200)) as A, 1 as B, 2 as C, 3 as D from " + manyRows(5)});
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // The limit applies to any file the process writes, the database included, so it lies a little
    // above the database's present size. The 100,000 records of 200 characters make a text file of
    // more than 20 million bytes.
    const rlimit small{static_cast<rlim_t>(QFileInfo(installation.company().database).size()) + 1'000'000,
                       usual.rlim_max};
    // The signal would end the process at the first write beyond the limit; ignored, it lets the
    // write fail with an error that the exporter can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    // Only the soft limit was lowered, so it can be raised again. The guard does this however the
    // test ends.
    const auto restore = qScopeGuard([&] { setrlimit(RLIMIT_FSIZE, &usual); });

    for (auto [kind, name] : {std::pair{Testo, "a.csv"},
                              {ExcelX, "a.xlsx"},
                              {ExcelL, "a.xls"},
                              {LibreOfficeXLSX, "a.xlsx"},
                              {DBF, "a.DBF"}}) {
        installation.write(QString("uscita però/") + name, "old");
        const QString thrown = errorOf([&, kind = kind, name = name] { exportAs(kind, name); });
        // Some kinds throw and others tell the operator, so both texts are joined before the
        // check.
        const QString said = thrown + user.read().join(u' ');
        EXPECT_THAT(said, HasText("Impossibile scrivere il file")) << name;
        EXPECT_FALSE(said.contains("TERMINATO") || said.contains("completata")) << said;
        // The earlier file must keep its content, which rules out writing over it before the new
        // one is complete.
        EXPECT_EQ(files::read(folder + name), "old");
    }
    EXPECT_THAT(filesMade(), ElementsAre("a.csv", "a.DBF", "a.xls", "a.xlsx"));
}

/// A small file system of its own at the folder, so that the disk is really full and its space can be seen.
class SmallDisk {
public:
    explicit SmallDisk(const QString& folder) : path_(QFile::encodeName(folder))
    {
        // Mounting needs privileges that a test run may lack, so failure is kept as a state for
        // the test to ask about and not thrown.
        mounted_ = ::mount("tmpfs", path_, "tmpfs", 0, "size=2m") == 0;
        // Read directly after the mount, before another call can change the system's error number.
        reason_ = qt_error_string();
    }
    ~SmallDisk()
    {
        // Detaching works even while files on the disk are still open, so a leaked descriptor
        // cannot keep the mount in place.
        if (mounted_)
            ::umount2(path_, MNT_DETACH);
    }

    bool mounted() const { return mounted_; }
    QString reason() const { return reason_; }
    qint64 freeBytes() const
    {
        struct statvfs status = {};
        // Counts free blocks in bytes, widened before multiplying; -1 stands for a failed query.
        // Space of a deleted file that is still open is not free yet, so a leak shows here.
        return ::statvfs(path_, &status) == 0 ? qint64(status.f_bfree) * qint64(status.f_frsize) : -1;
    }
    /// The process's descriptors of files on it, deleted ones included.
    QStringList openFiles() const
    {
        QStringList found;
        // The entries are symbolic links, and the one of a deleted file points nowhere. The System
        // filter is needed to list such broken links; their target still begins with the folder's
        // path.
        for (const QFileInfo& descriptor : QDir("/proc/self/fd").entryInfoList(QDir::Files | QDir::System)) {
            if (const QString target = descriptor.symLinkTarget();
                target.startsWith(QFile::decodeName(path_)))
                found << target;
        }
        return found;
    }

private:
    QByteArray path_;
    bool mounted_ = false;
    QString reason_;
};

TEST_F(Export, AFullDiskGivesItsSpaceBackAtOnce)
{
    const SmallDisk disk(folder);
    // Without the mount the files would go to the ordinary disk, which does not fill up, so the
    // test is skipped.
    if (!disk.mounted())
        GTEST_SKIP() << "Cannot mount a small disk: " << disk.reason().toStdString();
    answer.run(
        {"select cast(lpad('', 200, 'x') as varchar(200)) as A, 1 as B, 2 as C, 3 as D from " + manyRows(5)});
    // Taken before the first export, as the figure to which the free space must return after each
    // failure.
    const qint64 empty = disk.freeBytes();
    for (auto [kind, name] : {std::pair{Testo, "a.csv"},
                              {ExcelX, "a.xlsx"},
                              {Excel, "a.xls"},
                              {ExcelL, "a.xls"},
                              {ExcelLTesto, "a.xls"},
                              {LibreOfficeXLSX, "a.xlsx"},
                              {LibreOfficeXLS, "a.xls"},
                              {DBF, "a.DBF"},
                              {Paradox, "a"}}) {
        if (kind == LibreOfficeXLS)
            user.willAnswer(ui::Answer::Yes); // to the part that fits
        // Whether the failure is thrown or shown does not matter here, so both are discarded and
        // only the state of the disk is checked.
        errorOf([&, kind = kind, name = name] { exportAs(kind, name); });
        user.read();
        EXPECT_THAT(disk.openFiles(), IsEmpty()) << name;
        EXPECT_THAT(filesMade(), IsEmpty()) << name;
        EXPECT_EQ(disk.freeBytes(), empty) << name;
        // Removes what a failing kind has left, so that the next one starts from an empty disk.
        for (const QString& left : filesMade())
            QFile::remove(folder + left);
    }
}

TEST_F(Export, HeadingsCountAgainstTheRowsOfASheet)
{
    // The records alone would just fit, but with the heading they need 65,537 rows, one more than
    // the sheet has.
    answer.run({"select first 65536 1 as N, 2 as N from " + manyRows(5)});
    user.willAnswer(ui::Answer::No);
    // The LibreOffice kind asks and stops at No; the Excel kind refuses without a question, so one
    // answer is enough for both exports.
    exportAs(LibreOfficeXLS, "a.xls");
    exportAs(Excel, "a.xls");
    EXPECT_THAT(
        user.read(),
        ElementsAre(
            "Ci sono 65.536 record da esportare. Il formato XLS può gestire fino a 65.536 righe: continuare lo stesso?",
            HasText("al massimo 65.536 righe"), "ERRORE NELL' EXPORT SU FILE EXCEL!!!"));
    EXPECT_THAT(filesMade(), IsEmpty());

    user.willAnswer(ui::Answer::Yes);
    exportAs(LibreOfficeXLS, "a.xls");
    // One heading and 65,535 records: the last record is the one left out.
    EXPECT_EQ(readTable(folder + "a.xls").size(), 65536);
}

TEST_F(Export, OpensTheResultOrTheTemplateThatReadsIt)
{
    // The program runs as a process of its own and may write its file later, so the check is
    // repeated until the path appears.
    const auto opened = [&](const QString& path) {
        return eventually(
            [&] { return TFile::Exists("opened") && files::read("opened") == path.toUtf8() + '\n'; });
    };
    exportAs(ExcelX, "a.xlsx", {}, ExportAction::Open);
    EXPECT_THAT(user.read(),
                ElementsAre("Errore: specificare parametro \"Programma riferimento Excel\" nel vantile.ini"));

    settings.SalvaParametro(spreadsheetProgramKey, installation.script("calc", "echo \"$1\" >opened"));
    exportAs(ExcelX, "a.xlsx", {}, ExportAction::Open);
    EXPECT_TRUE(opened(folder + "a.xlsx"));
    exportAs(LibreOfficeXLSX, "b.xlsx", {}, ExportAction::OpenMerged);
    EXPECT_TRUE(opened(installation.path("modello.ods")));
    // For a merged export the first row holds the address of the data: seven columns, A to G, with
    // the headings in row 2 and three records in rows 3 to 5. The template is opened in place of
    // this file.
    EXPECT_EQ(readTable(folder + "b.xlsx").first(), "'A2:G5'||||||");
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(Export, SaysWhichCompanionIsMissing)
{
    // The two libraries serve different kinds of export, and each absence has its own message,
    // which names the companion with the ending .dll.
    TFile::Delete("libPelmorax.so");
    TFile::Delete("libQuillastrone.so");
    exportAs(ExcelX, "a.xlsx");
    exportAs(ExcelL, "a.xls");
    EXPECT_THAT(user.read(),
                ElementsAre("Non trovato il file Pelmorax.dll", "ERRORE NELL' EXPORT SU FILE EXCEL!!!",
                            "Attenzione: file \"Quillastrone.dll\" mancante"));
    EXPECT_THAT(filesMade(), IsEmpty());
}

TEST_F(Export, CopiesIntoATableAndReplacesOnlyScratchOnes)
{
    const QString done = "Export su tabella in formato interbase terminato";
    // The name is given in small letters and the table is found as TMP_COPIA, so it has been
    // turned into capitals.
    exportAs(IB, "tmp_copia");
    EXPECT_EQ(rows("select * from TMP_COPIA"), rows("select * from MERCE"));
    // An existing table such as MERCE is refused without a question, and a text that is no plain
    // table name is refused as a name. The original rows are untouched.
    exportAs(IB, "merce");
    exportAs(IB, "X; drop table MERCE");
    EXPECT_THAT(user.read(), ElementsAre(done, HasText("impossibile procedere"),
                                         HasText("non è un nome di tabella valido")));

    // The answer now reads from the very table to be replaced. It is therefore in use, its removal
    // fails despite the Yes, and its three rows must still be there.
    answer.run({"select ID from TMP_COPIA"});
    user.willAnswer(ui::Answer::Yes);
    exportAs(IB, "TMP_COPIA");
    EXPECT_THAT(user.read(),
                ElementsAre(HasText("procedo con sovrascrittura?"), HasText("Fallita eliminazione tabella")));
    EXPECT_EQ(scalar("select count(*) from TMP_COPIA"), 3);

    // Ending the transaction lets go of TMP_COPIA, so the same replacement can succeed.
    transaction.restart();
    answer.run({"select 7 as ID from RDB$DATABASE"});
    user.willAnswer(ui::Answer::Yes);
    exportAs(IB, "TMP_COPIA");
    EXPECT_EQ(user.read().last(), done);
    transaction.restart();
    EXPECT_THAT(transaction.texts("select * from TMP_COPIA"), ElementsAre("7"));
}

TEST_F(Export, AFailedInsertIsNoSuccessAndLeavesNoTable)
{
    // The divisor is zero for ID 3, so the failure comes while records are being copied and not
    // when the answer is opened.
    answer.run({"select 1 / (3 - ID) as N from MERCE"});
    user.willAnswer(ui::Answer::Ok);
    exportAs(IB, "COPIA");
    EXPECT_THAT(user.read(), ElementsAre("E' avvenuto un errore durante l'esportazione"));
    EXPECT_THAT(QString(files::read("queryib.sql")), HasText("INSERT INTO \"COPIA\""));
    // The table created for the copy must be gone again after the failure.
    EXPECT_THAT(rows("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = 'COPIA'"), IsEmpty());
}

TEST_F(Export, ComputedColumnsReachATableAndAreMissedAloudInASheet)
{
    answer.run({"select 1 as ID from RDB$DATABASE"});
    // Stands for an answer with a column that the SQL statement does not contain. present() takes
    // over the dataset, which the test must not use afterwards.
    auto computed = std::make_unique<db::MemoryDataset>(
        db::Fields{{"ID", db::FieldType::Integer}, {"SOMMA", db::FieldType::Float}});
    computed->appendRow({{"ID", 1}, {"SOMMA", 2.5}});
    answer.present(std::move(computed));
    // The copy into a table takes its values from the presented rows and so includes SOMMA. The
    // spreadsheet export says aloud that such columns are missing, then that the template's
    // content is too, and lastly that no program is set.
    exportAs(IB, "COPIA");
    exportAs(ExcelX, "a.xlsx", {}, ExportAction::OpenMerged);
    EXPECT_THAT(rows("select * from COPIA"), ElementsAre("1|2,5"));
    EXPECT_THAT(user.read(),
                ElementsAre(HasText("terminato"), HasText("non vengono esportate"),
                            HasText("senza il contenuto di \"modello.ods\""), HasText("vantile.ini")));
}

TEST_F(Export, TheCompanionLogsIntoAServerWithTheInstallationsPassword)
{
    const QString served = installation.folder("server") + "ditta.fdb";
    TFile::Copy(Installation::databaseTemplate("company"), served);
    const FirebirdServer server("ditta", served);
    // This connection is given the server's password directly, so the answer opens even while the
    // installation does not know it yet.
    db::Connection remote({.database = server.name() + ":ditta", .password = server.password()});
    db::Transaction onServer(remote);
    AnswerSet remoteAnswer(onServer);
    remoteAnswer.run({"select 7 as N from RDB$DATABASE"});
    AnswerExporter remoteExporter(&window, remoteAnswer, settings, options);

    remoteExporter.carryOut({ExcelX, ExportAction::Export, folder, "a.xlsx"});
    // The companion makes a connection of its own and fails here. It succeeds once the
    // administrator password is set and dati.ini ties the alias to the server.
    EXPECT_EQ(user.read().last(), "ERRORE NELL' EXPORT SU FILE EXCEL!!!");
    setAdministratorPassword(server.password());
    installation.write("server/dati.ini", "[CONFIG]\nAlias=ditta\nNome Server=" + server.name().toUtf8());
    for (auto [kind, name] : {std::pair{ExcelX, "a.xlsx"}, {Excel, "a.xls"}}) {
        remoteExporter.carryOut({kind, ExportAction::Export, folder, name});
        EXPECT_THAT(user.read(), ElementsAre(sheetWritten));
        EXPECT_THAT(readTable(folder + name), ElementsAre("'N'", "7"));
    }
}

TEST_F(Export, WritesDBaseNumbersAtTheirEdgesAsTheDatabaseHoldsThem)
{
    // The numeric(18, 4) values have up to 19 digits, more than a double can hold, so a detour
    // through floating point would alter them.
    sql("create table LIMITI (ESATTO numeric(18, 4), PICCOLO numeric(4, 2), VIRGOLA double precision)");
    sql("insert into LIMITI values (-99999999999999.9999, -0.01, -1e-9);"
        "insert into LIMITI values (12345678901234.5678, 0.05, -0.000000006);"
        "insert into LIMITI values (-922337203685477.5807, -99.99, 2.000000006)");
    answer.run({"select * from LIMITI"});
    exportAs(DBF, "limiti");
    // VIRGOLA is written with eight decimals: -1e-9 rounds to zero and loses its sign,
    // -0.000000006 becomes -0.00000001 and 2.000000006 becomes 2.00000001.
    EXPECT_THAT(readTableExactly(folder + "limiti.DBF"),
                ElementsAre("'ESATTO'|'PICCOLO'|'VIRGOLA'", "-99999999999999.9999|-0.01|0.00000000",
                            "12345678901234.5678|0.05|-0.00000001",
                            "-922337203685477.5807|-99.99|2.00000001"));
}

TEST_F(Export, CopiesIntoATableFile)
{
    exportAs(Paradox, "copia");
    db::TableFile table(folder, "copia.DB");
    table.open();
    // The Paradox copy keeps only the day of the timestamp.
    EXPECT_EQ(table.value("MOMENTO"), QDate(2024, 2, 1));
    EXPECT_EQ(table.rowCount(), 3);
}

TEST_F(Export, LeavesATableFileThatAnotherHasOpen)
{
    exportAs(Paradox, "copia");
    db::TableFile reader(folder, "copia.DB");
    reader.open();
    // While another has the file open the export must throw and leave its rows readable; once it
    // is closed, the same export replaces it.
    EXPECT_THROW(exportAs(Paradox, "copia"), Error);
    EXPECT_EQ(reader.rowCount(), 3);
    reader.close();
    EXPECT_NO_THROW(exportAs(Paradox, "copia"));
}

TEST_F(Export, AsksAgainAfterAFailureAndThenWritesTheShownColumns)
{
    const auto exportTo = [](const QString& target) {
        // The target is captured by value because the steps run later, when the dialog opens and
        // this call has returned.
        onNextDialog([target](QWidget* dialog) {
            type(dialog, "EditPercorso", target);
            click(dialog, "OKBtn");
        });
    };
    // Fields are numbered from zero, so NOME and PESO are shown. A width of 3 cuts headings and
    // text, as in NOM and =1+, but leaves numbers whole.
    for (ColumnLook& column : answer.look)
        column.Vis = column.NCampo == 1 || column.NCampo == 2;
    answer.look[1].Dim = answer.look[2].Dim = 3;
    exportTo("manca/");
    onNextDialog([this](QWidget* dialog) {
        // The failed attempt is wound up before the operator is asked again.
        const auto windows = QApplication::topLevelWidgets();
        EXPECT_FALSE(std::ranges::any_of(windows, [](QWidget* each) {
            return each->isVisible() && each->windowTitle() == u"Avanzamento";
        }));
        type(dialog, "EditPercorso", folder);
        click(dialog, "OKBtn");
    });
    // The first dialog names a folder that does not exist, so the export fails and the second
    // dialog appears. The file name is turned into capitals.
    exporter.ButtonEsportaClick("merce");
    EXPECT_THAT(user.read(), ElementsAre("EXPORT SU FILE TERMINATO !!!"));
    EXPECT_THAT(lines("MERCE.CSV"), ElementsAre("NOM;PES", "Più;-1234567890,12345", "=1+;0", "007;"));

    answer.run({"select ID from MERCE"});
    exportTo("manca/");
    onNextDialog([](QWidget* dialog) { click(dialog, "CancelBtn"); });
    // When the operator gives up after a failure, the original error is thrown to the caller and
    // not lost.
    EXPECT_THAT(errorOf([&] { exporter.ButtonEsportaClick("merce"); }),
                HasText("Impossibile scrivere il file \"manca/MERCE.CSV\""));
}

TEST_F(Export, TheDialogFollowsTheKindAndRemembersPreferences)
{
    // The steps are queued before ask(), which returns only once the dialog is closed.
    onNextDialog([&](QWidget* dialog) {
        takePicture(dialog, "export-text");
        EXPECT_EQ(textOf(dialog, "EditPercorso"), installation.path("lavoro/tmp/"));
        // The proposed name follows the kind: the ending changes, and a copy into the database
        // gets a table name. Text comes last, so the steps on separators and memos start from it.
        for (auto [item, name] :
             {std::pair{"1", "EXPORT"}, {"3", "ORDC.xlsx"}, {"4", "ORDC.xls"}, {"0", "ORDC.CSV"}}) {
            click(dialog, QString("EditTipoExport_") + item);
            EXPECT_EQ(textOf(dialog, "EditNomeFile"), name);
        }
        click(dialog, "ButtonLunghezzaFissa");
        EXPECT_EQ(textOf(dialog, "EditSeparatore"), "|");
        click(dialog, "CheckStampaMemoEstesi");
        click(dialog, "EditTipoExport_2");
        // Neither a program nor a template is set yet, so both buttons only give a message and the
        // dialog stays open.
        click(dialog, "BitBtnApriExcel");
        click(dialog, "ButtonApriExcelUnione");
        EXPECT_THAT(user.read(),
                    ElementsAre("Impostare prima l'eseguibile Excel", "Excel preimpostato \"\" non trovato"));

        click(dialog, "EditTipoExport_7");
        type(dialog, "EditExcelPreimpostato", installation.write("altrove/pivot.ods"));
        // Agrees to the proposed program. The template outside the required folder is still
        // refused, so the dialog stays open for a second choice.
        user.willAnswer(ui::Answer::Yes);
        click(dialog, "ButtonApriExcelUnione");
        takePicture(dialog, "export-sheet");
        type(dialog, "EditExcelPreimpostato", installation.write("dati/macro_libre_office/pivot.ods"));
        click(dialog, "ButtonApriExcelUnione");
        EXPECT_THAT(user.read(), ElementsAre(HasText("Eseguibile Excel non indicato\rPropongo di assegnare"),
                                             HasText("funziona solo con template salvati in"),
                                             HasText("l'export avverrà su")));
    });
    const auto request = TQIBEspForm(nullptr, settings, options, "ORDC.txt").ask();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->action, ExportAction::OpenMerged);
    // A merged export does not go to the folder and name shown in the dialog but to a fixed file;
    // the last message above tells the operator so.
    EXPECT_EQ(request->path(), installation.path("dati/export_xls/temp_export.xlsx"));
    // The ticked box and the accepted program are stored in the settings, where the next dialog
    // can find them.
    EXPECT_EQ(settings.CaricaParametro("StampaMemoEstesi"), "Si");
    EXPECT_EQ(settings.CaricaParametro(spreadsheetProgramKey), TrovaDirLibreOffice() + "scalc");
}

} // namespace
} // namespace torvi::test
