#include "documents/einvoice/transmission/BlueNextClient.h"

#include "documents/einvoice/transmission/Credentials.h"
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "platform/text/CodePage850.h"
#include "platform/text/Format.h"

namespace torvi {

void TFTE_BlueNextClientExe::EseguiServizio() const
{
    VerificaFileClient();
    EseguiProcessoClient();
}

void TFTE_BlueNextClientExe::VerificaFileClient() const
{
    if (!TFile::Exists(Parametri.Input))
        throw Error(text::format("File %s non trovato", Parametri.Input));
    for (const QString& file : {Parametri.Input, Parametri.Output}) {
        if (TFile::IsInUse(file))
            throw Error(text::format("File %s aperto", file));
    }
}

void TFTE_BlueNextClientExe::EseguiProcessoClient() const
{
    const process::Outcome outcome =
        process::run({.program = PercorsoClient(),
                      .arguments = {"Ambiente=" + Parametri.Ambiente, "Servizio=" + Parametri.Servizio,
                                    "Input=" + Parametri.Input, "Output=" + Parametri.Output,
                                    "UserName=" + Parametri.UserName, "Password=" + Parametri.Password}});
    if (!outcome.started)
        throw Error("CreateProcess Error");
    if (!outcome.errors.isEmpty())
        throw Error(fte::withoutPassword(text::fromCodePage850(outcome.errors), Parametri.Password));
}

} // namespace torvi
