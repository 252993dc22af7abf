#include "platform/report/Composer.h"

#include "platform/report/FilledLine.h"

namespace torvi::report {
namespace {

struct PlacedText {
    QRectF area;
    QStringList lines;
    const TextStyle* style;
};

std::vector<PlacedText> fillBoxes(const std::vector<TextBox>& boxes, const Context& context)
{
    std::vector<PlacedText> placed;
    for (const TextBox& box : boxes) {
        if (!box.condition.holds(context))
            continue;
        QRectF free = box.area;
        for (const auto& [text, style] : box.paragraphs) {
            const double height = lineHeight(style);
            // The box's first line is always drawn, and a last one when most of it is inside.
            const int fitting = std::max<int>(free == box.area, qRound(free.height() / height));
            const QStringList lines =
                breakIntoLines(text.evaluate(context).text(), style, free.width()).mid(0, fitting);
            placed.push_back({free, lines, &style});
            free.setTop(free.top() + lines.size() * height);
        }
    }
    return placed;
}

} // namespace

struct Composer::Page {
    Values variables;
    std::vector<std::pair<double, FilledLine>> lines; ///< With their tops.
    std::vector<PlacedText> texts;
};

struct Composer::Pages {
    const Design design;
    std::vector<Page> all;
};

Composer::Composer(Design design) : pages_(new Pages{std::move(design)}) {}

Composer::~Composer() = default;

void Composer::beginPage(const Values& variables)
{
    pages_->all.push_back({variables});
    top_ = pages_->design.table.area.top();
    pageHasRecords_ = false;
    for (FilledLine& line : fill(pages_->design.table.header, {}))
        place(std::move(line));
}

void Composer::turnPage()
{
    beginPage(pages_->all.empty() ? Values() : pages_->all.back().variables);
}

void Composer::add(const Values& fields)
{
    while (!addIfItFits(fields))
        turnPage();
}

bool Composer::addIfItFits(const Values& fields)
{
    if (pages_->all.empty())
        return false;
    std::vector<FilledLine> lines = fill(pages_->design.table.body, fields);
    double height = 0;
    for (const FilledLine& line : lines)
        height += line.height();
    const bool fits = height <= room();
    if (!fits && pageHasRecords_)
        return false;
    for (FilledLine& line : lines)
        fits ? place(std::move(line)) : flow(std::move(line));
    pageHasRecords_ = pageHasRecords_ || !lines.empty();
    return true;
}

std::vector<FilledLine> Composer::fill(const std::vector<Line>& lines, const Values& fields) const
{
    const Context context{fields, pages_->all.back().variables, static_cast<int>(pages_->all.size())};
    std::vector<FilledLine> filled;
    for (const Line& line : lines) {
        if (line.condition.holds(context))
            filled.emplace_back(line, pages_->design.table.area, context);
    }
    return filled;
}

void Composer::place(FilledLine line)
{
    const double top = std::exchange(top_, top_ + line.height());
    pages_->all.back().lines.emplace_back(top, std::move(line));
}

void Composer::flow(FilledLine line)
{
    do {
        if (pageHasRecords_ && line.height() > room())
            turnPage();
        place(line.takeTop(room()));
        pageHasRecords_ = true;
    } while (!line.isUsedUp());
}

double Composer::room() const
{
    return pages_->design.table.area.bottom() - top_;
}

Document Composer::finish(const QString& title)
{
    if (pages_->all.empty())
        beginPage();
    const int count = static_cast<int>(pages_->all.size());
    for (int number = 1; Page & page : pages_->all)
        page.texts = fillBoxes(pages_->design.texts, {{}, page.variables, number++, count});

    return {title, pages_->design.pageSize, count, [pages = pages_](QPainter& painter, int number) {
                const Page& page = pages->all.at(number);
                for (const PlacedText& text : page.texts)
                    drawLines(painter, text.area, text.lines, *text.style);
                for (const auto& [top, line] : page.lines)
                    line.paint(painter, top);
            }};
}

} // namespace torvi::report
