#pragma once

#include "platform/firebird/Connection.h"

class QWidget;

/// Where a user left a window, in table STOPOS1.
namespace torvi {

struct WindowKey {
    int user = 0;
    int situation = 0;
    int project = 0;
};

void SalvaPosizioneFinestra(const QWidget& window, const WindowKey& key, db::Connection& database);
/// Without a stored position the window stays as it is.
void CaricaPosizioneFinestra(QWidget& window, const WindowKey& key, db::Connection& database);

} // namespace torvi
