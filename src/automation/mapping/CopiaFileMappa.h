#pragma once

#include "platform/firebird/Transaction.h"

class QProgressBar;

namespace torvi {

/// Copies every mapped drawing, once, into one folder.
class TCopiaFileMappa {
public:
    TCopiaFileMappa(db::Connection& database, QString CartellaDestinazione);

    /// Throws when the folder is missing or nothing is mapped.
    void Prepara();
    void Esegui(QProgressBar* Progresso = nullptr);

    int NumeroTrovati = 0;
    int NumeroCopiati = 0;
    // The sources' paths
    QStringList ElencoNonTrovati;
    QStringList ElencoNonCopiati;

private:
    db::Connection& database_;
    QString destination_;
    std::vector<db::Row> mapped_;
};

} // namespace torvi
