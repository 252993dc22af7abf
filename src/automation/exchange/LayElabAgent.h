#pragma once

#include "automation/DMTorviRobo.h"
#include "automation/exchange/ArticleFolder.h"
#include "automation/exchange/ExportAtom.h"
#include "automation/exchange/PollingThread.h"
#include "automation/lookup/Bolla.h"

class QProgressBar;

namespace torvi {

/// One work order on its way through the cutting software.
struct TLayElabInfo {
    TBolla bolla;
    ArticleFolder folder; ///< Chosen by `ScegliCartella`.
    bool processedBefore = false;
    QStringList layouts; ///< Found by `CercaLay`.
};
using TLayElabInfoList = std::vector<TLayElabInfo>;

/// How a run through the cutting software ended.
enum class LayOutcome { Failed, CompletedWithAnomalies, Completed };

/// Our side of the exchange with the Atom cutting software, which takes order files and articles' cutting
/// files from its folders, writes the layouts, and then leaves a file among its processed or failed orders.
///
/// Each step tells the summary what it did or why it failed. The settings are those of the moment the agent
/// is made.
class TLayElabAgent {
public:
    TLayElabAgent(const TDataModuleTorviRobo& module, Summary summary);
    ~TLayElabAgent();

    bool Verifica();

    // The steps, in the order of a run.
    /// The work order alone, with no folder yet.
    std::optional<TLayElabInfo> CaricaBolla(const QString& Codice) const;
    /// True when the work order has been through the cutting software before; the summary says when.
    bool GiaElaborata(const QString& Codice);
    bool ScegliCartella(TLayElabInfo& Info) const;
    /// Removes the cutting software's old copy of the article, or fills a new one from the chosen folder.
    bool PreparaArticoli(const TLayElabInfo& Info, bool Riempi) const;
    /// Once, before the first order is sent.
    void ContaIniziali();
    bool CreaOrdine(const TLayElabInfo& Info);
    /// Once, for all the orders sent; windows are painted meanwhile. False only when the cutting software has
    /// processed none: after a time-out, the search for layouts decides.
    bool AttendiLavorazione(int NumeroBolle, QProgressBar* Barra) const;
    /// False when the work order has no layout.
    bool CercaLay(TLayElabInfo& Info);
    /// Into the article's base folder, which starts as a copy of its work folder. A layout that the cutting
    /// software is still writing stays where it is, and the result is false.
    bool SpostaLay(const TLayElabInfo& Info) const;
    /// Commits at once.
    bool RegistraLog(const TLayElabInfo& Info);

    // What both frames make of the steps.
    /// The work order and its article's folder; changes nothing.
    std::optional<TLayElabInfo> find(const QString& Codice);
    /// As `find`, and removes the cutting software's old copy of the article.
    std::optional<TLayElabInfo> Analizza(const QString& Codice);
    /// Writes the order file, and then copies the article's files.
    bool send(const TLayElabInfo& Info);
    /// Moves the work order's layouts into its article's base folder. False when there is none, or when one
    /// is still being written.
    bool collect(const TLayElabInfo& Info);

private:
    bool fail(const QString& message) const;
    bool judgeVerdicts(const TLayElabPollingThread& polling, int quota) const;
    bool copyToBase(const QString& folderName) const;
    const TExportAtomForm& writer();

    SessionCell session_;
    Summary summary_;
    db::Transaction Transazione;
    ArticleFolderSearch folders_;
    QString orders_, articles_, layouts_, processedOrders_, failedOrders_;
    int secondsPerWorkOrder_;
    TLayElabPollingDirInfo processed_, failed_;
    std::unique_ptr<TDataModuleDocF> documents_; ///< Made for the first order file.
    std::unique_ptr<TExportAtomForm> writer_;
};

} // namespace torvi
