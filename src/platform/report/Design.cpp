#include "platform/report/Design.h"

namespace torvi::report {

QStringList Design::names() const
{
    QStringList all;
    for (const std::vector<Line>* lines : {&table.header, &table.body}) {
        for (const Line& line : *lines) {
            all += line.condition.names();
            for (const Cell& cell : line.cells)
                all += cell.condition.names() + cell.content.text.names();
        }
    }
    for (const TextBox& box : texts) {
        all += box.condition.names();
        for (const Paragraph& paragraph : box.paragraphs)
            all += paragraph.text.names();
    }
    all.removeDuplicates();
    return all;
}

} // namespace torvi::report
