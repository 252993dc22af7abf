#pragma once

#include "session/TabX.h"

/// What the barcode station does with a delivery note and with a scanned code.
namespace torvi {

struct OpenNote {
    int id = 0;
    QString line, number, customerName;
    QDate date;
};

/// Lets the operator pick among the delivery notes that are neither invoiced nor unloaded.
std::optional<int> searchOpenNote(SessionCell session);

/// Throws unless the note exists, has a customer, and is neither unloaded nor invoiced.
OpenNote VerificaDDTSelezionato(SessionCell session, int noteId);

/// Commits the work order with that barcode and, given a note, fulfils it into the note. Returns the status
/// for the activity log, which is "Elab. OK" once the order is committed, even if its fulfilment then warns.
QString ElaboraCodice(SessionCell session, const QString& barcode, std::optional<int> noteId);

} // namespace torvi
