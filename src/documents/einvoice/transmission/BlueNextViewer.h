#pragma once

#include "documents/einvoice/transmission/BlueNextAccess.h"

namespace torvi {

/// Has BlueNext show an invoice file.
class TFTE_AnteprimaFileBlueNext : public fte::BlueNextAccess {
public:
    explicit TFTE_AnteprimaFileBlueNext(TTabXForm& session);

    /// Throws on every failure.
    void MostraFile(const QString& Percorso) const;

    QString CartellaJson;
};

} // namespace torvi
