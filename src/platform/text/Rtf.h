#pragma once

#include <QString>

namespace torvi::text {

/// The words of a rich text, with CR LF between its paragraphs. Any other text comes back as it is.
QString plainFromRtf(const QString& rtf);

} // namespace torvi::text
