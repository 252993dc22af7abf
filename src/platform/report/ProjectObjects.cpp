#include "platform/report/ProjectObjects.h"

#include "platform/Error.h"

namespace torvi::report {
namespace {

constexpr int textObject = 1;
constexpr int tableObject = 6;

} // namespace

Qt::Alignment alignmentOf(const Section& paragraph)
{
    const double align = paragraph.number("Align");
    return align == 2 ? Qt::AlignRight : align == 1 ? Qt::AlignHCenter : Qt::AlignLeft;
}

Design readObjects(const Section& project, const std::function<Table(const Section&)>& readTable,
                   const std::function<TextBox(const Section&)>& readText)
{
    const Section& layout = project.child("Layout");
    Design design{.pageSize = {layout.millimetres("xSize"), layout.millimetres("ySize")}};
    for (const Section* object : project.childrenNamed("Object")) {
        if (object->number("ObjectID") == tableObject)
            design.table = readTable(*object);
        else if (object->number("ObjectID") == textObject)
            design.texts.push_back(readText(*object));
    }
    if (design.pageSize.isEmpty() || design.table.area.isEmpty())
        throw Error("Il file non è un report valido: manca il formato della pagina o la tabella");
    return design;
}

} // namespace torvi::report
