#pragma once

#include "automation/DMTorviRobo.h"
#include "automation/exchange/ArticleFolder.h"
#include "automation/exchange/PollingThread.h"
#include "automation/lookup/Bolla.h"

class QProgressBar;

namespace torvi {

/// One work order on its way through the cutting software.
struct TLayElabInfo {
    TBolla bolla;
    ArticleFolder folder;
    bool processedBefore = false;
};
using TLayElabInfoList = std::vector<TLayElabInfo>;

/// How a run through the cutting software ended.
enum class LayOutcome { Failed, CompletedWithAnomalies, Completed };

/// Our side of the exchange with the Atom cutting software, which takes order files and articles' cutting
/// files from its folders, writes the layouts, and then leaves a file among its processed or failed orders.
///
/// The steps are declared in the order of a run. Each tells the summary what it did or why it failed. The
/// settings are those of the moment the agent is made.
class TLayElabAgent {
public:
    TLayElabAgent(const TDataModuleTorviRobo& module, Summary summary);

    bool Verifica();

    /// Finds the work order and its article's folder, and changes nothing.
    std::optional<TLayElabInfo> find(const QString& Codice);
    /// As `find`, and removes the cutting software's old copy of the article.
    std::optional<TLayElabInfo> Analizza(const QString& Codice);
    /// Once, before the first order is sent.
    void ContaIniziali();
    /// Writes the order file, and then copies the article's files.
    bool send(const TLayElabInfo& Info) const;
    /// Once, for all the orders sent; windows are painted meanwhile. False only when the cutting software has
    /// processed none: after a time-out, the search for layouts decides.
    bool AttendiLavorazione(int NumeroBolle, QProgressBar* Barra) const;
    /// Moves the work order's layouts into its article's base folder. False when there is none.
    bool collect(const TLayElabInfo& Info);
    /// Commits at once.
    bool RegistraLog(const TLayElabInfo& Info);

private:
    enum class Articles { Remove, Fill };

    bool fail(const QString& message) const;
    bool GiaElaborata(const QString& Codice);
    bool PreparaArticoli(const ArticleFolder& folder, Articles action) const;
    bool CreaOrdine(const TLayElabInfo& Info) const;
    bool judgeVerdicts(const TLayElabPollingThread& polling, int quota) const;
    QStringList CercaLay(const QString& number);
    bool SpostaLay(const QStringList& layouts, const QString& folderName) const;
    bool copyToBase(const QString& folderName) const;

    SessionCell session_;
    Summary summary_;
    db::Transaction Transazione;
    ArticleFolderSearch folders_;
    QString orders_, articles_, layouts_, processedOrders_, failedOrders_;
    int secondsPerWorkOrder_;
    TLayElabPollingDirInfo processed_, failed_;
};

} // namespace torvi
