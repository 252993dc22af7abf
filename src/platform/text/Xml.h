#pragma once

#include <QDomDocument>

#include <optional>

namespace torvi::text {

/// Nothing when the text is not XML, or when it nests so deep that walking it could exhaust the stack.
std::optional<QDomDocument> parseXml(const QString& xml);
/// In the encoding that it declares.
std::optional<QDomDocument> parseXml(const QByteArray& xml);

/// Markup in Windows-1252, with a character reference for each character that the code page lacks, and for a
/// CR, which a reader would take for a line end.
QByteArray toWindows1252Markup(QStringView markup);

} // namespace torvi::text
