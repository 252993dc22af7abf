#pragma once

#include <QString>

namespace torvi::text {

/// What a console program writes on an Italian Windows.
QString fromCodePage850(QByteArrayView bytes);

} // namespace torvi::text
