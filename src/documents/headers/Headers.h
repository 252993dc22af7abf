#pragma once

#include "documents/DocumentKind.h"
#include "session/TabX.h"

/// New documents. A header is born with its line, date, number, type and operator, and with its status flags
/// at zero; the caller adds the party and the rows.
///
/// Those that return an optional ID commit the session's transaction, unless they say otherwise. When the
/// insert fails, or the server is lost, they tell the operator and return nothing; when no number can be
/// computed they throw, before anything is written.
namespace torvi::documents {

struct NewHeader {
    QString line;
    QDate date;
    QString type;
};

/// With the line's next number. A delivery note gets none when the user's own "NumDocDDT" is on.
std::optional<int> addHeader(SessionCell session, DocumentKind kind, const NewHeader& header);
/// An empty number leaves the document unnumbered.
std::optional<int> addHeader(SessionCell session, DocumentKind kind, const NewHeader& header,
                             const QString& number);
/// As the first `addHeader`, without committing: the caller commits the header together with its rows. Until
/// the session's transaction ends the line's next number stays claimed, so a document that is never
/// committed, even by a workstation that dies, spends no number.
std::optional<int> startHeader(SessionCell session, DocumentKind kind, const NewHeader& header);

// These then clear the transport data that the table may give by default. If that fails, the header stays.
std::optional<int> addNoteWithoutTransport(SessionCell session, DocumentKind kind, const NewHeader& header);
std::optional<int> addPickingList(SessionCell session, const NewHeader& header);

/// Also reports a number that cannot be computed, instead of throwing.
std::optional<int> addCustomerOrder(SessionCell session, const NewHeader& header);
/// On the caller's transaction, without committing; every failure throws.
int insertCustomerOrder(SessionCell session, db::Transaction& transaction, const NewHeader& header);

} // namespace torvi::documents
