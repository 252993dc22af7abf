#pragma once

#include "session/TabX.h"

/// Turns the rows of a document into movements.
namespace torvi::posting {

enum class Operation {
    Load,       ///< Of an incoming note, with the reason of the setting "CausaleCaricoDDT".
    Unload,     ///< Of an outgoing note, with "CausaleScaricoDDT".
    Commitment, ///< Of a customer order, with "CausaleImpegnoOrdC".
};

/// Writes a movement for each row that has an article and a quantity, marks the document's SCARICATO, and
/// recalculates the articles and serials that moved. It commits all of this, or throws and leaves nothing; a
/// document that is already marked is refused.
///
/// The warehouse is that of the document's line, or else the user's current one. Movements are dated today:
/// the document's own date may lie before the warehouse's opening, where they would not count.
void post(TTabXForm& session, Operation operation, int documentId);

} // namespace torvi::posting
