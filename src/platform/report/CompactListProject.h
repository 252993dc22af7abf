#pragma once

#include "platform/report/Design.h"
#include "platform/report/Sections.h"

namespace torvi::report {

/// Reads a list project of file version 3, as the query tool writes it: each column or paragraph is one line
/// of ",Key=Value" pairs, with its formula between '¨'. Keys that it does not know are passed over; it throws
/// on a project that cannot be printed.
Design readCompactListProject(const Section& project);

} // namespace torvi::report
