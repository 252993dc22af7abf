#pragma once

#include "automation/mapping/MappingTable.h"

class QProgressBar;

namespace torvi {

class TRicercaFileDXF;

/// Maps every combination that the customer orders carry to a drawing of one folder. A combination that is
/// mapped already stays as it is. The work table TMP_QJ_MAPPA_DXF records what the last run examined.
class TMappaFileDxf {
public:
    TMappaFileDxf(db::Connection& database, QString CartellaFileDxf);

    /// Empties the work table, or creates it. Throws when there is no drawing or no order.
    void Prepara();
    /// Stores all of the run, or throws and stores nothing.
    void Esegui(QProgressBar* Progresso = nullptr);
    /// One line for each combination without a drawing.
    QStringList ElencoNonAbbinati();

    int NumeroOrdini = 0;
    int NumeroCombinazioni = 0;
    int NumeroMappati = 0;
    int NumeroGiaMappati = 0;
    int NumeroNonAbbinati = 0;

private:
    void resetWorkTable();
    /// Whether the combination has a drawing.
    bool map(const ArticleReference& combination, const TRicercaFileDXF& drawings, MappingTable& mappings);

    db::Transaction transaction_;
    QString folder_;
};

} // namespace torvi
