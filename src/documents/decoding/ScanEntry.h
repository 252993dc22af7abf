#pragma once

#include "documents/rows/Rows.h"

namespace torvi::documents {

/// What a scanning window keeps from one scan to the next.
struct ScanState {
    QString lastCode;
    /// True only during a scan, for whoever watches the dataset meanwhile.
    bool appending = false;
    /// Set once a row was appended, even if it then had to be cancelled; never cleared.
    bool rowAdded = false;
};

/// Turns a customer's barcode (CustomerCode.h) into a posted row of quantity 1, which the caller commits. An
/// article that is missing is created from the code's classifications, and that commits the session's
/// transaction. The same code again counts the last row up instead, if it holds that article and extension.
/// The row takes the article's own VAT code, and no agent, whatever the entry names.
///
/// True only when a new row was posted.
bool enterScan(SessionCell session, TDataModuleMagF& warehouse, const QString& scanned, db::Dataset& rows,
               const RowEntry& entry, ScanState& state);

} // namespace torvi::documents
