#pragma once

#include "session/TabX.h"

namespace torvi::documents {

struct LabelOptions {
    bool copyToClipboard = false; ///< Also when printing fails: the label as far as it was built.
    bool withLotData = false;
};

/// Fills the template Report/Seriale-lotto.txt, in the folder of the session's "BinDir" or else the host's,
/// and sends it as one raw job. The printer is a queue's name or a device text. Every failure throws.
///
/// The template is in the printer's own language, with <ARTICOLO>, <ESTENSIONE> and <DESCRIZIONE> (those of
/// the serial's lot), <SERIALE>, <DATACREAZIONE>, <LOTTO> and <DATASCADENZA> where the values go.
void printSerialLabel(SessionCell session, const QString& serial, const QString& printer,
                      LabelOptions options);

} // namespace torvi::documents
