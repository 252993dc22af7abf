#pragma once

#include "documents/einvoice/transmission/BlueNextClient.h"
#include "documents/einvoice/transmission/BlueNextJson.h"
#include "documents/einvoice/transmission/Credentials.h"

namespace torvi::fte {

/// The values of the setting FTE_Piattaforma that mean something to BlueNext; any other is the interop
/// program.
enum Platform { InteropWithCopy = 3, TestClient = 4, ProductionClient = 5 };
int platformOf(TTabXForm& session);

/// Runs a program to its end, whatever that is; throws when it cannot be started.
void EseguiNascosto(const QString& Programma, const QStringList& Parametri);

/// What sending and viewing share: an account, and the program through which BlueNext is reached.
class BlueNextAccess : public Credentials {
public:
    explicit BlueNextAccess(TTabXForm& session);

    QString CartellaProgrammi = files::hostFolder() + "BlueNext/";
    bool UsaClient = false; ///< The client program in place of the interop one.
    Environment AmbienteClient = Environment::Test;

protected:
    /// One call of a service: its parameter file goes in, and its result file comes out.
    struct Call {
        Service service;
        const char* name; ///< As messages call the service.
        QString input, output;
    };

    /// Leaves the result file empty, so that an earlier reply is never taken for this call's.
    static void prepare(const Call& call, const Json& parameters);
    /// The program's reply. Throws when it could not run, or has not left one.
    QJsonObject exchange(const Call& call) const;
    /// As `VerificaRispostaBlueNext`, with a text that is fit to show.
    void requireSuccess(const QJsonObject& reply) const;

private:
    QString interopProgram() const;
    void runInterop(const Call& call) const;
    void EseguiClient(const Call& call) const;
};

} // namespace torvi::fte
