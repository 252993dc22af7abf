#include "grid/print/PrintProject.h"

#include "platform/report/Expression.h"
#include "platform/text/Format.h"

#include <QRect>

#include <cmath>

namespace torvi::grid {
namespace {

using report::Expression;
using text::format;

/// What differs between the two orientations. Lengths are thousandths of a millimetre.
struct Sheet {
    int orientation, width, height, objectCount;
    int tableWidth, tableHeight, headerAlign, headingWidth, pageNumberLeft, pageNumberTop;
    int tableLinkTest, headingLinkTest, pageNumberLinkTest;
    int usableMillimetres;
};
constexpr Sheet portraitSheet{1,      210000, 296900, 2,      195000, 257600, 1,
                              194900, 125300, 282500, -27934, -13081, -29119, 195};
constexpr Sheet landscapeSheet{2,      296900, 210000, 3,      282600, 173200, 0,
                               282500, 213300, 197500, -17025, -21085, -19101, 282};

const Sheet& sheetOf(const PrintOptions& options)
{
    return options.landscape ? landscapeSheet : portraitSheet;
}

class ProjectWriter {
public:
    ProjectWriter(const Look& look, const PrintOptions& options)
        : options_(options), sheet_(sheetOf(options)), columns_(fitColumns(look, options))
    {
    }

    QString project()
    {
        description();
        layout();
        section("UserSection");
        section("SumVariables");
        section("Layer");
        keys({"Name=Base", "Condition=", "WorkspaceColor=(0,0,0)", "Visible=TRUE", "LayerID=0"});
        table();
        heading();
        pageNumber();
        section("UserVariables");
        section("Parameters");
        block("Parameters");
        return text_;
    }

private:
    void section(const QString& name) { text_ += u'[' + name + "]\r\n"; }

    void keys(const QStringList& lines)
    {
        for (const QString& line : lines)
            text_ += u' ' + QString(depth_, u'\t') + line + "\r\n";
    }

    void block(
        const QString& name, const std::function<void()>& content = [] {})
    {
        keys({u'[' + name + u']', "{"});
        ++depth_;
        content();
        --depth_;
        keys({"}"});
    }

    void description()
    {
        section("List description");
        section("Description");
        keys({"Text=? (default)", "FileVersion=6", "Units=SCM-Units", "Metric=0", "TextQuote.Start=1",
              "TextQuote.End=1", "RepresentationCode.CondStart=171", "RepresentationCode.CondSep=166",
              "RepresentationCode.CondEnd=187", "RepresentationCode.Tab=247", "RepresentationCode.Ret=182",
              "RepresentationCode.PhantomSpace=2", "RepresentationCode.LockNextChar=3",
              "RepresentationCode.ExprSep=164", "LCID=16"});
    }

    void layout()
    {
        constexpr const char* pages[] = {"", "P1.", "P2."};
        section("Layout");
        keys({"P1.Template=", "P2.Template="});
        for (const QString page : pages)
            keys({page + "xOffset=0", page + "yOffset=0"});
        for (const QString page : pages)
            keys({page + format("xSize=%d", sheet_.width), page + format("ySize=%d", sheet_.height)});
        for (const QString page : {"P1.", "P2."}) {
            keys({page + "nPaperFormat=9", page + format("xPaperSize=%d", sheet_.width),
                  page + format("yPaperSize=%d", sheet_.height)});
        }
        keys({"ForcePaperFormat=TRUE", "xGrid=1000", "yGrid=1000", "GridShow=FALSE", "GridSnap=FALSE"});
        for (const QString page : pages)
            keys({page + "PhysicalPage=TRUE"});
        for (const QString page : pages)
            keys({page + format("Orientation=%d", sheet_.orientation)});
        keys({"EnhancedExpressions=TRUE", "EnhancedOldExpressions=FALSE", "Decimals=2",
              "DefFont={(0,0,0),12,-16,0,0,0,400,0,0,0,0,4,0,5,0,Arial}",
              "HelpLines=", "PDF.MaxOutlineDepth=2", "DefaultSize.Objecttype1=(0,0,76500,6000)",
              format("DefaultSize.Objecttype6=(0,0,%d,%d)", sheet_.tableWidth, sheet_.tableHeight),
              format("ObjectCount=%d", sheet_.objectCount)});
    }

    /// What every object begins with; a table adds its own keys before its place.
    void object(int id, const QString& kind, int link, int linkTest, bool shown, const QRect& place,
                const QStringList& beforePlace = {})
    {
        section("Object");
        keys({format("ObjectID=%d", id), "ObjectName=" + kind, "Locked=False", format("LinkID=%d", link),
              "LinkToID=0", "LinkMode=32", format("LinkTest=%d", linkTest), "LayerID=0", "GroupID=0",
              "Identifier=", shown ? "Condition=True" : "Condition=False"});
        keys(beforePlace);
        keys({format("Position/Left=%d", place.x()), format("Position/Top=%d", place.y()),
              format("Position/Width=%d", place.width()), format("Position/Height=%d", place.height()),
              "Direction=0"});
    }

    void cellFrame()
    {
        keys({"Frame/Layout=1"});
        for (const auto& [side, spacing] :
             {std::pair{"Left", 1000}, {"Top", 500}, {"Right", 1000}, {"Bottom", 500}}) {
            const QString key = format("Frame/%s/", side);
            keys({key + format("Spacing=%d", spacing), key + "Line=True", key + "Color=RGB(0,0,0)",
                  key + "LineType=0", key + "LineWidth=0"});
        }
    }

    /// A font of the table's columns, or one of the text objects' default font.
    void font(int size, bool isDefault)
    {
        block("Font", [&] {
            keys({isDefault ? "Default=True" : "Default=False", "FaceName=\"Arial\"", "GdiCharSet=0",
                  format("Size=%d", size), "Width=0", "Bold=False", "Italic=False", "Underline=False",
                  "Strikeout=False", "Color=RGB(0,0,0)", isDefault ? "PitchAndFamily=0" : "PitchAndFamily=34",
                  isDefault ? "OutPrecision=4" : "OutPrecision=3"});
        });
    }

    void table()
    {
        object(6, "Table", 3, sheet_.tableLinkTest, true,
               {7300, 21200, sheet_.tableWidth, sheet_.tableHeight},
               {"UserLocked=False", "WrapBefore=False"});
        keys({"bFooterOnBottom=False", "bFillBottom=False",
              "DefaultFont={(0,0,0),10,-13,0,0,0,400,0,0,0,0,3,2,1,34,Arial}", "FgColor=RGB(0,0,0)",
              "bFill=False", "BkColor=RGB(255,255,255)"});
        block("Tables", [&] { block("Table", [&] { tableContent(); }); });
    }

    void tableContent()
    {
        keys({"TableID=", "RelationID=", "GroupHeaderLines/Concatenate=True",
              "GroupFooterLines/OnEmptyGroups=False", "DataLines/KeepTogether=True",
              "DataLines/Suppress=False", "DataLines/ForceSums=False", "ZebraPattern=False",
              "ZebraPattern/Color=RGB(0,0,0)", "ZebraPattern/Pattern=6", "FooterLines/KeepTogether=False",
              "PageBreakCondition=False"});
        cellFrame();
        tableLine("Body", 0, [](const PrintedColumn& each) { return Expression::sourceOfField(each.field); });
        tableLine("Header", sheet_.headerAlign,
                  [](const PrintedColumn& each) { return Expression::sourceOfText(each.title); });
        for (const char* unused : {"Footer", "GroupHeader", "GroupFooter"})
            block(unused);
    }

    void tableLine(const QString& part, int align, QString (*formula)(const PrintedColumn&))
    {
        const auto columns = [&] {
            keys({format("Columns=%d", columns_.size())});
            for (const PrintedColumn& each : columns_)
                block("Column", [&] { column(each, align, formula(each)); });
        };
        block(part, [&] {
            block("Options");
            block("Line", [&] {
                keys({"LineID=0"});
                block("Columns", columns);
                block("Options", [&] { lineOptions(); });
            });
        });
    }

    void lineOptions()
    {
        for (const char* frame : {"Frame0", "Frame1", "Frame2", "Frame3"})
            block(frame, [&] { keys({"SpaceOut=0"}); });
        keys({"LFont=default", "LCondition=", "IgnoreEmpty=TRUE", "Description=Line Definition  1",
              "DisplayInDesigner=TRUE"});
    }

    void column(const PrintedColumn& printed, int align, const QString& formula)
    {
        const bool cuts = options_.cutsTexts || (options_.forcesLastColumn && &printed == &columns_.back());
        keys({format("Width=%d", printed.millimetres * 1000), "Height=10000", "bIsotropic=True",
              "PlainTextFormat=True", format("Align=%d", align), "AlignDecPosition=-10000", "VAlign=0",
              "Adjusted=False", cuts ? "LineWrap=0" : "LineWrap=1", "bFill=False", "BkColor=RGB(224,224,224)",
              "Raster=1", "FgColor=RGB(0,0,0)", "SpaceOptimization=True", "Link.URL=", "WithText=False",
              "Frame/Default=True"});
        cellFrame();
        font(options_.fontSize, false);
        keys({"OutputFormatter=", "Direction=0", "Text=" + formula});
    }

    void textObject(int link, int linkTest, bool shown, const QRect& place)
    {
        object(1, "Text", link, linkTest, shown, place);
        keys({"bFill=False", "BkColor=RGB(0,0,0)", "Frame/Layout=0", "Frame/Left/Line=False",
              "Frame/Top/Line=False", "Frame/Right/Line=False", "Frame/Bottom/Line=False", "bPageWrap=False",
              "bAlignBottom=False"});
    }

    void textLine(const QString& formula, int align, bool wraps, bool spaced = false)
    {
        block("Line", [&] {
            font(12, true);
            keys({format("Align=%d", align), "Adjusted=False", "Uneraseable=False",
                  wraps ? "LineWrap=1" : "LineWrap=0", "AllowPageWrap=True", "SpaceOptimization=True",
                  spaced ? "Spacing.Paragraph=1" : "Spacing.Paragraph=0", "Spacing.Line=0",
                  "OutputFormatter=", "Text=" + formula, "Tab=0", "TabAlign=0"});
        });
    }

    void heading()
    {
        textObject(5, sheet_.headingLinkTest, true, {7400, 7700, sheet_.headingWidth, 10400});
        const int align = options_.centresHeading ? 1 : 0;
        block("Lines", [&] {
            textLine(Expression::sourceOfText(options_.heading1), align, !options_.cutsTexts, true);
            textLine(Expression::sourceOfText(options_.heading2), align, !options_.cutsTexts);
        });
    }

    void pageNumber()
    {
        constexpr int right = 2;
        textObject(16, sheet_.pageNumberLinkTest, options_.numbersPages,
                   {sheet_.pageNumberLeft, sheet_.pageNumberTop, 76500, 6000});
        block("Lines", [&] { textLine(R"("Pag. "+Page$()+" di "+TotalPages$())", right, true); });
    }

    const PrintOptions& options_;
    const Sheet& sheet_;
    const std::vector<PrintedColumn> columns_;
    QString text_;
    int depth_ = 0;
};

} // namespace

std::vector<PrintedColumn> fitColumns(const Look& look, const PrintOptions& options)
{
    constexpr double pixelsPerMillimetre = 3.7795;
    std::vector<PrintedColumn> columns;
    int left = sheetOf(options).usableMillimetres;
    for (const ColumnLook& column : look) {
        if (!column.visible)
            continue;
        const int width = static_cast<int>(std::lrint(column.width / pixelsPerMillimetre));
        if (width > left && !options.forcesLastColumn)
            break;
        columns.push_back({column.field, column.title, width});
        left -= width;
        if (left < 0)
            break;
    }
    if (options.forcesLastColumn && !columns.empty())
        columns.back().millimetres += left;
    return columns;
}

QString printProject(const Look& look, const PrintOptions& options)
{
    return ProjectWriter(look, options).project();
}

} // namespace torvi::grid
