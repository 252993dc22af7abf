#pragma once

#include <QDateTime>

namespace torvi {

/// What a replaced drawing or folder is called in a history folder: 20250303140509A1.
inline QString historyName(const QString& name, const QDateTime& replaced = QDateTime::currentDateTime())
{
    return replaced.toString(u"yyyyMMddHHmmss") + name;
}

} // namespace torvi
