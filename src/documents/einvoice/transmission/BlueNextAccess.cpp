#include "documents/einvoice/transmission/BlueNextAccess.h"

#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

namespace torvi::fte {

int platformOf(TTabXForm& session)
{
    return text::parseInteger(session.ValoreTabX("FTE_Piattaforma")).value_or(0);
}

void EseguiNascosto(const QString& Programma, const QStringList& Parametri)
{
    if (!process::run({.program = Programma, .arguments = Parametri}).started)
        throw Error(text::format("Errore generico durante l'esecuzione di \"%s\"", Programma));
}

BlueNextAccess::BlueNextAccess(TTabXForm& session) : Credentials(Credentials::of(session))
{
    const int platform = platformOf(session);
    UsaClient = platform == TestClient || platform == ProductionClient;
    AmbienteClient = platform == ProductionClient ? Environment::Production : Environment::Test;
}

void BlueNextAccess::prepare(const Call& call, const Json& parameters)
{
    writeParameters(call.input, parameters);
    files::writeAtomically(call.output, {});
}

QJsonObject BlueNextAccess::exchange(const Call& call) const
{
    try {
        UsaClient ? EseguiClient(call) : runInterop(call);
    } catch (const Error& error) {
        throw Error(text::format("Errore durante l'esecuzione (%s) \"%s\":\r\n%s", call.name,
                                 interopProgram(), messageOf(error)));
    }
    const auto reply = readReply(call.output);
    if (!reply)
        throw Error(text::format("Output %s non riconosciuto \"%s\"", call.name, call.output));
    return *reply;
}

void BlueNextAccess::requireSuccess(const QJsonObject& reply) const
{
    try {
        VerificaRispostaBlueNext(reply);
    } catch (const Error& error) {
        throw Error(withoutPassword(messageOf(error), revealedPassword()));
    }
}

QString BlueNextAccess::interopProgram() const
{
    return CartellaProgrammi + "BN.B2B.Library.Servizi.Pres_B2BInterop.exe";
}

void BlueNextAccess::runInterop(const Call& call) const
{
    QStringList arguments = {TFTE_BlueNextClientParams::NomeServizio(call.service),
                             files::resolve(call.input), files::resolve(call.output), NomeUtente,
                             revealedPassword()};
    // The program expects a backslash before each value.
    for (QString& argument : arguments)
        argument.prepend(u'\\');
    EseguiNascosto(interopProgram(), arguments);
}

void BlueNextAccess::EseguiClient(const Call& call) const
{
    TFTE_BlueNextClientExe client;
    client.CartellaClient = CartellaProgrammi;
    client.Parametri = {.Input = files::resolve(call.input),
                        .Output = files::resolve(call.output),
                        .UserName = NomeUtente,
                        .Password = revealedPassword()};
    client.Parametri.ImpostaAmbiente(AmbienteClient);
    client.Parametri.ImpostaServizio(call.service);
    client.EseguiServizio();
}

} // namespace torvi::fte
