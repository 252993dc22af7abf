#pragma once

#include "platform/dataset/Dataset.h"
#include "platform/report/Document.h"
#include "platform/report/Text.h"

namespace torvi::query {

/// One sheet for each row of `pages`, with its rows of `lines`. The characters are as large as the style's,
/// or as much smaller as the longest line and the longest page need.
report::Document textPages(db::Dataset& pages, db::Dataset& lines, report::TextStyle style, bool landscape);

} // namespace torvi::query
