#pragma once

#include "platform/report/Design.h"
#include "platform/report/Sections.h"

/// What the two syntaxes of a list project have in common. Internal to this folder.
namespace torvi::report {

Qt::Alignment alignmentOf(const Section& paragraph);

/// The page, with the objects that these two read. Throws when the page or the table is missing.
Design readObjects(const Section& project, const std::function<Table(const Section&)>& readTable,
                   const std::function<TextBox(const Section&)>& readText);

} // namespace torvi::report
