#pragma once

#include "session/TabX.h"

namespace torvi::warehouse {

/// The EAN-13 check digit of the first twelve characters. Throws unless they are twelve digits.
QChar eanCheckDigit(const QString& code);

/// Digits and capital letters; it may have been drawn before. Throws for a length below 1.
QString randomCode(int length);
/// A random code that RANDOMCODE does not hold yet, recorded there and committed on `fresh`, which is
/// restarted. A failure to record it is shown, and the code is returned all the same.
QString registerRandomCode(TTabXForm& session, db::Transaction& fresh, int length);

/// The third code that the article has in the article master; empty when it has none.
QString storedThirdCode(db::Transaction& transaction, const QString& code);

/// The text with "--" for each character that a file's name cannot hold.
QString escapedFileName(QString name);

} // namespace torvi::warehouse
