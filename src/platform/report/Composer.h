#pragma once

#include "platform/report/Design.h"
#include "platform/report/Document.h"

namespace torvi::report {

class FilledLine;

/// Lays records out on the pages of a design. A formula that cannot be evaluated throws.
///
///     Composer composer(design);
///     composer.beginPage(variables);
///     for (const db::Record& row : rows)
///         composer.add(row);
///     showPreview(composer.finish(title));
class Composer {
public:
    explicit Composer(Design design);
    ~Composer();

    /// Begins a page, with the table's header. The variables hold until the next call.
    void beginPage(const Values& variables = {});
    /// Begins pages as it needs them.
    void add(const Values& fields);
    /// False, with nothing added, when the record has to go on a new page. A record too tall for any page is
    /// added to a page that has no other, and flows on to the next ones.
    bool addIfItFits(const Values& fields);

    /// At least one page. The composer is then used up.
    Document finish(const QString& title);

private:
    struct Page;
    struct Pages;

    std::vector<FilledLine> fill(const std::vector<Line>& lines, const Values& fields) const;
    void turnPage();
    void place(FilledLine line);
    void flow(FilledLine line);
    double room() const;

    std::shared_ptr<Pages> pages_;
    double top_ = 0;
    bool pageHasRecords_ = false;
};

} // namespace torvi::report
