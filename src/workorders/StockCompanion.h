#pragma once

#include "session/TabX.h"
#include "session/locks/Lease.h"

/// The calls to the companion library that moves stock. It works on a connection of its own, so the document
/// must be committed first.
namespace torvi {

/// The companion moves a note whole or not at all, and refuses one that it has moved already. These return
/// what the operator is to be told of a failure, and nothing once the note's stock has moved.
std::optional<QString> loadIntoStock(SessionCell session, int incomingNoteId);
/// A note that another workstation has moved meanwhile, each note being moved once, has moved.
std::optional<QString> unloadFromStock(SessionCell session, int noteId);
/// Whether the outgoing note's stock has moved, as committed now.
bool isUnloaded(SessionCell session, int noteId);
// A failure is shown, and the caller goes on. Each tells whether the note's stock has moved.
bool CaricaMag(SessionCell session, int incomingNoteId);
bool ScaricoMag(SessionCell session, int noteId);

/// Held by the workstation that posts a note, from before the note's commit to the end of its posting, so
/// that the next run that meets the note committed and not posted knows that nobody is posting it, its
/// workstation having died or given up. A workstation that dies lets go with its connection, and one whose
/// machine dies without dropping it is ended by the next run once its lease has stood still.
class NotePosting {
public:
    NotePosting(SessionCell session, int noteId);
    Q_DISABLE_COPY_MOVE(NotePosting)

    /// False while another workstation posts the note.
    bool isHeld() const { return held_; }
    /// " (postazione HOST, …)" of the workstation that posts the note, while not held and once told.
    const QString& holder() const { return lease_.holder(); }

private:
    db::Transaction transaction_;
    ClaimLease lease_; ///< before the claim, so that a waiter finds the lease of whoever holds it
    bool held_;
};

/// Commits a customer order. A failure is thrown.
void ImpegnaOrdine(SessionCell session, int orderId);

} // namespace torvi
