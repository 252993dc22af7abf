#pragma once

#include "session/TabX.h"

namespace torvi::fte {

/// A user's account with the intermediary.
struct Credentials {
    static Credentials of(TTabXForm& session);

    /// Only for the command line of an intermediary's program.
    QString revealedPassword() const;

    QString NomeUtente;
    QString Password; ///< As stored: protected, unless another program has written it in the clear.
};

/// Stores the password of the session's user, protected with the installation's key.
bool storeIntermediaryPassword(TTabXForm& session, const QString& password);

/// An intermediary's text, made fit to show: its programs may echo their command line.
QString withoutPassword(QString text, const QString& password);

} // namespace torvi::fte
