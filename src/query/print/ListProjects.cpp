/*
 * Writes the two list projects as text: an advanced one with a column for each shown field of the
 * answer, and a simple one that prints ready-made lines of text. Both are put together from the
 * same templates and small functions, in the order description, layout, sums, layers, objects and
 * user variables. The names used in the expressions are a contract with the print job, which
 * rejects a project that names anything undefined.
 */
#include "query/print/ListProjects.h"

#include "platform/files/Files.h"
#include "platform/report/Expression.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"

// The blanks that begin a line belong to the format, and texts are quoted with '¨'.
namespace torvi::query {
namespace {

using text::format;

// FileVersion=3 makes ListJob::designOf choose the compact reader. The quote code 168 is '¨' in
// Windows-1252, the encoding in which the file is written.
constexpr char advancedDescription[] = R"([List description]
[Description]
 Text=Report
 FileVersion=3
 Units=SCM-Units
 TextQuote.Start=168
 TextQuote.End=168
 Created=08/09/1999, 08:59:15
 CreatedByApp=TorviRobo [1.00]
 CreatedByDLL=CMBTL6.DLL [6.042]
 LastModified=09/09/1999, 10:37:37
 LastModifiedByApp=TorviRobo []
 LastModifiedByDLL=CMBTL6.DLL [6.042]
)";

constexpr char simpleDescription[] = R"([List description]
[Description]
 Text=Stampa Query
 FileVersion=3
 Units=SCM-Units
 TextQuote.Start=168
 TextQuote.End=168
 Created=20/09/1999, 15:48:25
 CreatedByApp=TorviRobo [1.00]
 CreatedByDLL=CMBTL6.DLL [6.042]
 CreatedByUser=TorviRobo
 LastModified=20/01/2000, 17:46:46
 LastModifiedByApp=TorviRobo []
 LastModifiedByDLL=CM32L6.DLL [6.042]
 LastModifiedByUser=TorviRobo
)";

constexpr char layoutEnd[] = R"( xGrid=1000
 yGrid=1000
 GridShow=FALSE
 GridSnap=FALSE
 PhysicalPage=TRUE
 P1.PhysicalPage=TRUE
 P2.PhysicalPage=TRUE
 Orientation=%d
 P1.Orientation=%d
 P2.Orientation=%d
 EnhancedExpressions=TRUE
 EnhancedOldExpressions=FALSE
 Decimals=2
 DefFont={(0,0,0),12,-16,0,0,0,400,0,0,0,0,0,0,0,0,Arial}
)";

// Every object goes on layer 0, the one whose condition is empty.
constexpr char objectStart[] = R"([Object]
 ObjectID=%d
 ObjectName=%s
 Identifier=
 Rect=(%s)
 FgColor=(%s)
 BkColor=(%s)
 Locked=FALSE
 UserLocked=FALSE
 Condition=
 LinkID=%d
 LinkToID=0
 LinkMode=32
 LinkTest=%d
 LayerID=0
 GroupID=0
)";

constexpr char tableSettings[] = R"(%s
 bFooterOnBottom=FALSE
 bFillBottom=FALSE
 bTransparent=TRUE
 [ColumnsX]
  {
  bStripes=FALSE
  StripesRaster=%d
  StripesRasterColor=(%s)
  bWrapAllowed=FALSE
  }
)";

constexpr char tableEnd[] = " [GroupColumnsX]\n  {\n  DataLineMustFollow=TRUE\n  }\n";
constexpr char black[] = "0,0,0";
constexpr char white[] = "255,255,255";

QString layout(int width, int height, int orientation)
{
    QString lines = "[Layout]\n P1.Template=\n P2.Template=\n";
    for (const char* page : {"", "P1.", "P2."})
        lines += format(" %sxOffset=0\n %syOffset=0\n %sxSize=%d\n %sySize=%d\n", page, page, page, width,
                        page, height);
    return lines + format(layoutEnd, orientation, orientation, orientation);
}

// The numbering runs on through both halves: with "Summe" above, Sum25 refers to @Sum25 and Sum26
// to @Summe26.
QString sumVariables(const char* upperHalfName)
{
    QString lines = "[UserSection]\n[SumVariables]\n";
    for (int sum = 1; sum <= 50; ++sum)
        lines +=
            format(" Sum%d=@%s%s;F;\n", sum, sum <= 25 ? "Sum" : upperHalfName, text::zeroFilled(sum, 2));
    return lines;
}

// Here the numbering starts again in the second half: User50 refers to @User50, User51 to
// @Utente01 and User100 to @Utente50.
QString userVariables()
{
    QString lines = "[UserVariables]\n";
    for (int user = 0; user < 100; ++user)
        lines += format(" User%d=@%s%s\n", user + 1, user < 50 ? "User" : "Utente",
                        text::zeroFilled(user % 50 + 1, 2));
    return lines;
}

QString layers()
{
    const QString layer =
        "[Layer]\n Name=%s\n Condition=%s\n WorkspaceColor=(%s)\n Visible=TRUE\n LayerID=%d\n";
    return format(layer, "Base", "", black, 0) + format(layer, "First Page", "Page() = 1", "0,128,64", 1) +
           format(layer, "Following Pages", "Page() <> 1", "0,0,255", 2);
}

enum class FontUse { Table, Totals };

// Totals are bold whatever the chosen font. Plain Arial of 9 points for the table gives
// "{(8,0,0),9,-16,0,0,0,400,0,0,0,0,0,0,0,0,Arial}" after "Font=".
QString fontLine(const QFont& font, FontUse use)
{
    // The colour is that of window text, by the bytes of its code.
    const bool totals = use == FontUse::Totals;
    return format(" Font={(8,0,0),%d,%d,0,0,0,%d,%d,%d,%d,%s,%s}", font.pointSize(), totals ? -11 : -16,
                  totals || font.bold() ? 700 : 400, font.italic() ? 255 : 0, int{font.underline()},
                  int{font.strikeOut()}, totals ? "0,3,2,1,34" : "0,0,0,0,0", font.family());
}

struct Cell {
    QString expression;
    bool alignRight = false;
    bool wraps = false;
    QString font;
};

// Alignment, wrapping and font are written only when the cell asks for them. A cell without a font
// of its own leaves the choice to the table.
QString columnLine(int width, const Cell& cell)
{
    return format(
        "  ,Width=%d%s,Separator=TRUE%s,SepWidth=0,Expression=TRUE%s,Space=(1000,500,1000,500),bRTF=FALSE,Text=¨%s¨\n",
        width, cell.alignRight ? ",Align=2" : "", cell.wraps ? ",Fit=1" : "",
        cell.font.isEmpty() ? QString() : u',' + cell.font, cell.expression);
}

QString block(const char* name, const QString& columns, qsizetype frames, const char* condition)
{
    QString lines = format(" [%s]\n  {\n", name) + columns;
    for (int frame = 0; frame < frames; ++frame)
        lines += format("  Frame%d=,Show=TRUE,Width=0,SpaceOut=0\n", frame);
    return lines + format("  LFont=default\n  LCondition=%s\n  IgnoreEmpty=1\n  }\n", condition);
}

QString textObject(const char* rectangle, const char* expression)
{
    return format(objectStart, 1, "Testo", rectangle, black, white, 3, -15880) +
           format(
               " bWYSIWYGDialog=TRUE\n bPageWrap=FALSE\n [Lines]\n  {\n  ,OptimSpaces=TRUE,Text=¨%s¨\n  }\n",
               expression);
}

// Texts, and whole numbers without grouping, print as they are. Without grouping, a Float gets six
// decimals and another number its own scale from 1 to 6, so a scale of 3 ends the mask in
// "--&.###". A scale outside that range, or a grouping that keeps decimals, gives two.
QString FormattazioneCampoReportLSTAvanzato(const QString& base, const db::Field& field, Grouping grouping)
{
    if (!field.isNumber() || (field.isInteger() && grouping == Grouping::Plain))
        return base;
    if (grouping == Grouping::NoDecimals)
        return format("Fstr$(%s,\"---,---,---,---\",1)", base);
    int decimals = 2;
    if (grouping == Grouping::Plain && field.type == db::FieldType::Float)
        decimals = 6;
    else if (grouping == Grouping::Plain && field.scale >= 1 && field.scale <= 6)
        decimals = field.scale;
    return format("Fstr$(%s,\"---,---,---,--&.%s\",1)", base, QString(decimals, u'#'));
}

QString advancedTable(const db::Fields& fields, const Look& columns, const ListDesign& design)
{
    QString details, totals, headings;
    int room = design.landscape ? landscapeTableWidth : portraitTableWidth;
    for (const ColumnLook& column : columns) {
        // A column of 2 characters or fewer, or with no width set, gets a fixed width.
        const int width = column.Dim > 2 ? column.Dim * characterWidth : 20'000;
        // The first column that does not leave some room ends the table, even if a later, narrower
        // one would fit. With 45'000 left and widths of 20'000, two columns go in and the third
        // would bring the room to -15'000.
        if ((room -= width) <= 0)
            break;
        const db::Field& field = fields[column.NCampo];
        const auto expression = [&](const char* prefix) {
            return FormattazioneCampoReportLSTAvanzato(report::Expression::sourceOfField(prefix + field.name),
                                                       field, column.Raggruppa.grouping);
        };
        details += columnLine(width, {expression(""), field.isNumber(), field.isBlob() && design.fullMemos});
        // A total is read from a field named "Totale." plus the field's name, which must therefore
        // be defined for the job. The other columns print a blank, so that the totals stay under
        // their own columns.
        totals += columnLine(
            width,
            {.expression = column.Raggruppa.total && field.isNumber() ? expression("Totale.") : "\" \"",
             .alignRight = field.isNumber(),
             .font = fontLine(design.font, FontUse::Totals)});
        headings += columnLine(width, {u'"' + field.name + u'"'});
    }
    const qsizetype frames = std::ssize(columns);
    // Details and totals are two line layouts of one table. The field TipoRiga of each record
    // picks between them, so the caller has to set it to DETTAGLI or TOTALI.
    return format(objectStart, 6, "Elenco",
                  design.landscape ? "11600,27400,269400,193600" : "11600,27400,193600,269400", black,
                  "255,255,128", 4, -1948) +
           format(tableSettings, fontLine(design.font, FontUse::Table), 2, "255,255,0") +
           block("Columns", details, frames, "TipoRiga='DETTAGLI'") +
           (design.totalsLine ? block("Columns1", totals, frames, "TipoRiga='TOTALI'") : QString()) +
           block("HeaderColumns", headings, frames, "") + tableEnd;
}

// The templates have bare line feeds, which become CR LF here once and for all, so no part may
// bring its own CR. The atomic write keeps a reader from finding half a project.
void write(const QString& path, QString project)
{
    TDirectory::CreateDirectory(files::folderOf(path));
    files::writeAtomically(path, text::toWindows1252(project.replace(u'\n', "\r\n")));
}

} // namespace

// Turning the sheet swaps its sizes and moves the table and the page number, while the title and
// the notes keep their places. Titolo and Note are names that the job must define, not fixed
// texts.
void CreaFileLSTAvanzato(const QString& path, const db::Fields& fields, const Look& look,
                         const ListDesign& design)
{
    QString project = advancedDescription +
                      (design.landscape ? layout(296'300, 210'000, 2) : layout(210'000, 296'300, 1)) +
                      sumVariables("Sum") + layers() + advancedTable(fields, shownColumns(look), design);
    if (design.numberedPages)
        project +=
            textObject(design.landscape ? "242500,196700,269400,204100" : "161600,276700,188500,284100",
                       "\"Pagina n° \"+str$(Page(),2,0)");
    write(path, project + textObject("12200,7900,194400,13400", "Titolo") +
                    textObject("12200,17000,194400,25400", "Note") + userVariables());
}

// The single column prints the field Descrizione, which holds a whole line with its bars, headings
// and page number already in it. The table therefore needs no heading or totals of its own, and
// the sheet is always upright.
void CreaFileLSTStandard(const QString& path, const QFont& font)
{
    write(path, simpleDescription + layout(210'000, 296'900, 1) + sumVariables("Summe") + layers() +
                    format(objectStart, 6, "Elenco", "12000,6000,196700,276700", white, white, 14, -26860) +
                    format(tableSettings, fontLine(font, FontUse::Table), 1, "192,192,192") +
                    block("Columns", columnLine(269'000, {"Descrizione"}), 4, "") + tableEnd +
                    userVariables());
}

} // namespace torvi::query
