#pragma once

#include "automation/DMTorviRobo.h"
#include "automation/mapping/MappingTable.h"

class QProgressBar;

namespace torvi {

/// A drawing in the origin folder.
struct IncomingDrawing {
    /// The first mapping of a drawing of that name.
    struct Mapping {
        ArticleReference combination;
        QDateTime modified;
    };

    /// It is older than the drawing that it would replace.
    bool FilePiuVecchio() const { return mapping && file.modified < mapping->modified; }

    files::Entry file;
    int Contatore = 0; ///< Its position, from 1.
    std::optional<Mapping> mapping;
};

/// Takes incoming drawings into the DXF folder: one that is mapped replaces the old one, and a new one gets
/// its mappings; both are logged. Whatever file a drawing replaces is kept in the history folder.
class TAcqFileArrivo {
public:
    TAcqFileArrivo(const TDataModuleTorviRobo& module, QString CartellaFileDxf);

    /// Counts the incoming drawings. Throws when there is none, or a folder is missing.
    void Verifica();
    /// Offers each drawing to the handler until that answers false, and tells whether it never did. The rows
    /// written for a drawing are committed however its handling ends, so they agree with what was moved.
    bool Esegui(const std::function<bool(const IncomingDrawing&)>& handler,
                QProgressBar* Progresso = nullptr);

    // For the handler. They throw before changing anything when the drawing has vanished, or is already
    // where it should go.
    void AggiornaFile(const IncomingDrawing& drawing);
    void InserisciMappatura(const IncomingDrawing& drawing,
                            const std::vector<ArticleReference>& combinations);
    /// Moves it to the folder of the articles without orders.
    void setAside(const files::Entry& drawing) const;

    /// The drawing of that article and model without an alternative article.
    std::optional<QString> CercaFileMappato(const QString& Articolo, const QString& Modello);

    int NumeroFile = 0;

private:
    std::optional<IncomingDrawing::Mapping> mappingOf(const QString& fileName);
    void move(const files::Entry& drawing, const QString& target, const QString& keptAs) const;
    void log(const IncomingDrawing& drawing, const QString& historyName, std::optional<int> mappingId);

    const TDataModuleTorviRobo& module_;
    db::Transaction transaction_;
    QString folder_, CartellaOrigine, CartellaStorico;
};

} // namespace torvi
