#pragma once

#include "automation/lookup/NameVariants.h"
#include "platform/firebird/Transaction.h"

#include <functional>

class QProgressBar;

namespace torvi {

/// Writes into ORDC.INFO3 the name of each order's article folder, found in the work folder or else in the
/// base folder. A name that is there already is never replaced.
///
/// An engine serves one operation: `Prepara` and `Esegui` for a batch, or `ConsolidaOrdine`. It works on the
/// caller's transaction, which should not wait for locks, and the caller commits.
class TConsolidaNomiFileElab {
public:
    explicit TConsolidaNomiFileElab(db::Transaction& Transazione);

    /// Selects and counts the orders of the filter. Throws when there is none, or a folder is missing.
    void Prepara();
    /// An order that fails, a locked one too, goes to `OnAnomalia`, and the run goes on.
    void Esegui();
    /// Throws when the order gets no name.
    void ConsolidaOrdine(int Id);

    QString DirectoryFileLavoro;
    QString DirectoryFileLavoroBase;

    // For a batch. A date that is not `DataValida` is no bound.
    QString Linea;
    QDate DataInizio;
    QDate DataFine;
    QProgressBar* Progresso = nullptr;
    std::function<void(const QString& NDocumento, QDate DataDocumento, const QString& Messaggio)> OnAnomalia;

    int NumeroOrdini = 0;
    int NumeroAssegnati = 0;
    int NumeroAnomalie = 0;

private:
    void readFolders();
    void consolidate(const db::Record& order);
    QString CercaDirectory(const ArticleReference& reference) const;
    void ScriviInfo3(int IdOrdine, const QString& Valore);

    db::Transaction& transaction_;
    db::Statement update_;
    std::optional<db::Statement> orders_;
    std::vector<TRicercaArtDirSHC> folders_;
};

} // namespace torvi
