#pragma once

#include "documents/einvoice/transmission/BlueNextAccess.h"

namespace torvi {

inline const QString SuffissoCopia = "_Copia";

struct TFTE_FileDaInviareBlueNext {
    QString NomeFileCompleto;
    QString NomePrenotato; ///< Without folder and extension; empty until it is booked.
};

/// Sends a set of invoice files as one zip. The files themselves are only read: copies under their booked
/// names go into the zip, which ends in the folder of what has been sent.
class TFTE_InvioBlueNext : public fte::BlueNextAccess {
public:
    /// Set up for the session's user, and for the folders beside a month's.
    TFTE_InvioBlueNext(TTabXForm& session, const QString& monthFolder);

    void AggiungiFile(const QString& Percorso) { File.push_back({Percorso}); }
    void SvuotaFile() { File.clear(); }
    TFTE_FileDaInviareBlueNext LeggiFile(int Indice) const { return File.at(Indice); }

    /// Throws at the first step that fails, and leaves its work in `CartellaTemporanea`. If `IdArchivio` is
    /// set by then, the zip has been delivered all the same, and must not be sent again.
    void Invia();
    QString NomeFileZip() const { return zipPath_; }
    QString IdArchivio() const { return archiveId_; }

    QString Mail, NazioneCedente, PICedente;
    QString CartellaTemporanea, CartellaInviati;
    bool CopiaPreventiva = false; ///< What is kept is a copy made before sending, which may consume the zip.

private:
    struct Step;
    static const Step validation, xmlBooking, zipBooking, delivery;

    QJsonValue perform(const Step& step, const QString& file, const fte::Json& parameters) const;
    void ValidaFile(const QString& file) const;
    QString PrenotaNomeFile(const QString& file, const Step& booking) const;
    QString InviaFileZip(const QString& zip, const QString& content) const;

    QString bookedCopy(const TFTE_FileDaInviareBlueNext& file) const;
    void prepareFile(TFTE_FileDaInviareBlueNext& file) const;
    void CreaZip(const QString& zip) const;
    QString encoded(const QString& zip, const QString& textFile) const;
    void fileAsSent(const QString& zip, const QString& kept) const;

    std::vector<TFTE_FileDaInviareBlueNext> File;
    QString zipPath_, archiveId_;
};

} // namespace torvi
