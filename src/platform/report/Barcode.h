#pragma once

#include <QRectF>
#include <QString>

#include <vector>

namespace torvi::report {

/// The bars of the text in Code 128, centred in the area with the clear room that a scanner needs on each
/// side. Throws when the text cannot be encoded.
std::vector<QRectF> barsOf(const QString& text, const QRectF& area);

} // namespace torvi::report
