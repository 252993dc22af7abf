#pragma once

#include <QByteArray>
#include <QString>

/// The encoding of the databases and of the files exchanged with other programs.
namespace torvi::text {

QString fromWindows1252(QByteArrayView bytes);

/// One byte for each character; a character that the code page lacks becomes '?'.
QByteArray toWindows1252(QStringView text);

} // namespace torvi::text
