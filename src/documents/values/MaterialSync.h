#pragma once

#include "session/TabX.h"

/// Carries a raw material's current value into the launches that used it and the notes of their order lines.
namespace torvi::documents {

enum class SyncOutcome { NoValue = -2, NoSuchSerial = -1, Unchanged = 0, Updated = 1 };

/// A launch whose note has no "SER:" tag for the serial keeps its old value. All or nothing: a failure
/// throws.
SyncOutcome syncMaterialValue(SessionCell session, const QString& serial);

/// For every serial in the note of one document row, each committed by itself. It stops at the first that
/// fails, and tells the operator; a row that cannot be read throws.
SyncOutcome syncMaterialValuesOfRow(SessionCell session, const QString& line, int document, int row);

} // namespace torvi::documents
