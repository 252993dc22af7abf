#pragma once

#include "automation/conversion/ConversioneDxfElab.h"

namespace torvi {

/// What "Elabora -> SHC" asks of the conversion: one work order at a time, prepared and then run.
class TElabShcHandler {
public:
    TElabShcHandler(const TDataModuleTorviRobo& module, Summary summary);

    /// The summary lists what the settings lack.
    bool Verifica() const;
    /// Finds the work order and its drawing, and changes nothing. Throws "Elaborazione non consentita" when
    /// it cannot; the summary says why.
    void Prepara(const QString& Codice);
    /// Converts the prepared work order; false when there is none.
    bool Esegui();

private:
    Summary summary_;
    TConversioneDxfElab engine_;
    std::optional<TConversioneDxfElab::Job> job_;
};

} // namespace torvi
