/*
 * Splits a conversion into `Prepara`, which stores a job, and `Esegui`, which runs the stored one,
 * so that the caller can ask for confirmation in between.
 */
#include "automation/conversion/ElabShcHandler.h"

#include "platform/Error.h"
#include "platform/text/Format.h"

namespace torvi {

TElabShcHandler::TElabShcHandler(const TDataModuleTorviRobo& module, Summary summary)
    : summary_(summary), engine_(module, std::move(summary))
{
}

bool TElabShcHandler::Verifica() const
{
    return engine_.Verifica();
}

void TElabShcHandler::Prepara(const QString& Codice)
{
    // Dropped first, so that a failed search cannot leave an earlier work order for `Esegui`.
    job_.reset();
    auto drawing = engine_.CaricaBolla(Codice);
    if (!drawing)
        throw Error("Elaborazione non consentita");
    const ArticleReference& reference = drawing->bolla.reference;
    summary_(text::format("Articolo trovato: %s - %s", reference.Articolo, drawing->bolla.description));
    job_ = engine_.Prepara(std::move(*drawing));
}

bool TElabShcHandler::Esegui()
{
    return job_ && engine_.Esegui(*job_);
}

} // namespace torvi
