#pragma once

#include <QString>

/// Passwords that must be stored and read back. The key is a file of the installation, readable by its
/// owner alone.
namespace torvi::secrets {

/// Makes the key file unless it exists.
void ensureKey();

/// The form to store: ASCII without apostrophes. An empty password stays empty.
QString protect(const QString& password);

/// The password of a stored form. A text that another program stored in the clear is returned as it is;
/// one protected with another key throws.
QString reveal(const QString& stored);

bool isProtected(const QString& stored);

} // namespace torvi::secrets
