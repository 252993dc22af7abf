#pragma once

#include <QDomDocument>

#include <optional>

namespace torvi::text {

/// Nothing when the text is not XML, or when it nests so deep that walking it could exhaust the stack.
std::optional<QDomDocument> parseXml(const QString& xml);
/// In the encoding that it declares.
std::optional<QDomDocument> parseXml(const QByteArray& xml);

} // namespace torvi::text
