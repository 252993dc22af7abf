#pragma once

#include "session/TabX.h"

class QWidget;

/// Where Enter takes the focus while a document's rows are typed.
namespace torvi::documents {

/// Names of data fields. Each destination belongs to the origin at the same position.
struct FocusLists {
    QStringList origins;
    QStringList destinations;
    QStringList decoding;   ///< Leaving one of these looks the article up.
    QStringList newRecord;  ///< Leaving one of these starts a row.
    QStringList exceptions; ///< These have their exceptions enabled.
};

/// Adds the sequence of a kind of line to what the lists already hold.
FocusLists loadFocusLists(SessionCell session, const QString& lineType, FocusLists lists);

/// Moves the focus from the named edit to the one that shows the next field or, when `first`, to the first
/// edit in tab order. Only data-aware edits count: the line edits that a `QDataWidgetMapper` of the container
/// ties to a `db::DatasetModel`. False, and the focus stays, when there is nowhere to go from that edit.
bool moveFocus(QWidget& container, const QString& controlName, bool first, const FocusLists& lists);

} // namespace torvi::documents
