#pragma once

#include "platform/report/Design.h"
#include "platform/report/Sections.h"

namespace torvi::report {

/// Reads a list project of file version 6, as the grid writes it and Report/STICK.LST shows it: a page size,
/// one table and any number of texts. Keys that it does not know are passed over; it throws on a project that
/// cannot be printed.
Design readListProject(const Section& project);

} // namespace torvi::report
