#pragma once

#include "session/TabX.h"

namespace torvi::documents {

/// Draws the company's next serial numbers: its counter, zero-filled to "CifreSeriali", after the prefix that
/// "TipoPrefissoSeriale" chooses (1 the company's "Prefisso_Seriale", 2 the caller's). Nothing is stored.
/// The settings are read when it is made, so keep one for a batch.
class SerialSource {
public:
    explicit SerialSource(SessionCell session, const QString& callersPrefix = {});

    QString next();

private:
    QString prefix_;
    int digits_;
    db::Statement counter_;
};

/// Draws a serial for goods that carry none, in the layout of "TipoBarcode". Outside the bag layout it is
/// made of the article's classifications, and is empty when the article does not exist. The first call ever
/// creates the counter, and so commits the session's transaction.
QString newVirtualSerial(SessionCell session, const QString& article, const QString& extension,
                         const QString& line);

} // namespace torvi::documents
