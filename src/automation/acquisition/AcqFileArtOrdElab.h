#pragma once

#include "automation/DMTorviRobo.h"
#include "automation/Summary.h"
#include "platform/files/Folder.h"

class QProgressBar;

namespace torvi {

/// Copies the drawings that the customer orders need from the origin folder to the folder that the conversion
/// reads, when they are new or newer. A replaced drawing is kept in the history folder, and every copy is
/// logged. The settings are those of the moment it is made.
class TAcqFileArtOrdElab {
public:
    struct Totals {
        int articles = 0;
        int added = 0;
        int updated = 0;
        int anomalies = 0;
    };

    TAcqFileArtOrdElab(const TDataModuleTorviRobo& module, Summary summary);

    bool Verifica() const;
    /// A file that fails is an anomaly, and the run goes on.
    Totals Esegui(QProgressBar* bar = nullptr);

private:
    class Run;

    QStringList neededArticles() const;

    db::Connection& database_;
    Summary summary_;
    QString origin_, destination_, history_;
    QString prefixes_;
    QString line_;
    QDate after_;
    bool onlyUncommitted_;
};

} // namespace torvi
