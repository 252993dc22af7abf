#pragma once

#include "session/TabX.h"

namespace torvi {

/// The key under which this product's looks and window positions are stored.
constexpr int productCode = 533;

/// A session for a user of the host, connected to the user's company. When it cannot serve, the operator has
/// been told why and the result is null.
std::unique_ptr<TTabXForm> openSession(int userNumber);

/// A feature window's title: "<title> - Utente: <user> - Ditta: <company>".
QString windowCaption(const QString& title, const TTabXForm& session);

} // namespace torvi
