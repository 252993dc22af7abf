#pragma once

#include "session/TabX.h"

namespace torvi::leather {

/// Gives back to the customer what is left of the hides that are unloaded and not yet returned: writes the
/// return note and takes it out of stock. The code is a work-order barcode or the serial of a hide.
/// The operator is told the outcome; an unreadable residual throws, and then no note is left.
void issueReturnNote(SessionCell session, const QString& code);

} // namespace torvi::leather
