#pragma once

#include "platform/firebird/Connection.h"

namespace torvi::test {

/// Work order %Wn brings the hides Wn-1, Wn-2... of 4 square metres each of the one article, on its incoming
/// note Wn.
void addHides(db::Connection& company, int workOrders, int hidesEach);

} // namespace torvi::test
