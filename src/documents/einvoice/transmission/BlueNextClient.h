#pragma once

#include "platform/files/Paths.h"

#include <array>

namespace torvi {

inline constexpr std::array AmbientiBlueNext = {"", "TEST", "PRODUZIONE"};
inline constexpr std::array ServiziBlueNext = {"",
                                               "ValidateFile",
                                               "BookFileName",
                                               "SendFile",
                                               "ListDocumentV3",
                                               "GetDocumentV3",
                                               "MarkDocumentAsRegisteredV4",
                                               "ViewFile"};

namespace fte {

// Positions in those tables
enum class Environment { Test = 1, Production = 2 };
enum class Service { ValidateFile = 1, BookFileName = 2, SendFile = 3, ViewFile = 7 };

} // namespace fte

struct TFTE_BlueNextClientParams {
    static QString NomeAmbiente(fte::Environment Indice)
    {
        return AmbientiBlueNext.at(static_cast<int>(Indice));
    }
    static QString NomeServizio(fte::Service Indice) { return ServiziBlueNext.at(static_cast<int>(Indice)); }

    void ImpostaAmbiente(fte::Environment Indice) { Ambiente = NomeAmbiente(Indice); }
    void ImpostaServizio(fte::Service Indice) { Servizio = NomeServizio(Indice); }
    void SvuotaParametri() { *this = {}; }

    QString Ambiente, Servizio, Input, Output, UserName, Password;
};

/// One run of the BlueNext client program.
class TFTE_BlueNextClientExe {
public:
    QString PercorsoClient() const { return files::join(CartellaClient, "BlueNextClient.exe"); }
    /// Throws whatever the program writes to its error stream. Its exit code says nothing: the outcome is in
    /// the output file.
    void EseguiServizio() const;

    QString CartellaClient = files::hostFolder();
    TFTE_BlueNextClientParams Parametri;

private:
    void VerificaFileClient() const;
    void EseguiProcessoClient() const;
};

} // namespace torvi
