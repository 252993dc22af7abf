#pragma once

#include <QString>

#include <algorithm>

namespace torvi {

/// The settings of the remote print service. Any negative number is kept as -1.
struct TCorvanWayPrintConf {
    TCorvanWayPrintConf& SetOperatore(int value)
    {
        Operatore = std::max(value, -1);
        return *this;
    }

    TCorvanWayPrintConf& SetNumeroAggiuntivo(int value)
    {
        NumeroAggiuntivo = std::max(value, -1);
        return *this;
    }

    QString URL;
    int Operatore = 0;
    QString Ditta;
    int NumeroAggiuntivo = 0;
};

} // namespace torvi
