#pragma once

#include "session/TabX.h"

namespace torvi::documents {

struct SourceNote {
    int id = 0;
    bool isIncoming = false;
};

/// Copies a delivery note, with its date, total and rows, into a new one that points back to it. The document
/// type decides the new note's line, whether it is an incoming one, and whether the party is a customer or a
/// supplier. Commits the session's transaction and returns the new ID.
/// Nothing, after a message, when the note cannot be written; a missing type or source throws.
std::optional<int> createLinkedNote(SessionCell session, const QString& documentType, const QString& party,
                                    const SourceNote& source);

} // namespace torvi::documents
