#include "workorders/import/FtpFetch.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "workorders/import/AcquiredFolder.h"

namespace torvi {
namespace {

/// How long a file must stand unchanged on the server before it is taken as whole.
constexpr int settleSeconds = 60;

QDate DataDaNomeCartella(const QString& name)
{
    const QDate date = QDate::fromString(name.left(8), u"yyyyMMdd");
    if (!date.isValid() || !net::isSafeRemoteName(name))
        throw Error(text::format("Il nome della cartella ftp \"%s\" non è una data (aaaammgg)", name));
    return date;
}

int daysToKeep(const ImportSettings& settings)
{
    const auto days = text::parseInteger(settings.ftpDays);
    if (!days || *days < 0)
        throw Error(text::format(
            "Giorni offset per eliminazione vecchie cartelle su ftp: \"%s\" non è un numero valido",
            settings.ftpDays));
    return *days;
}

class DatedFolders {
public:
    DatedFolders(TWyxWebForm& web, const QString& base, const TWyxWebForm::Log& log) : web_(web), log_(log)
    {
        web.CambiaDir(base, log);
        base_ = web.currentFolder();
    }

    void deleteOlderThan(int days)
    {
        for (const QString& name : names()) {
            if (DataDaNomeCartella(name).daysTo(QDate::currentDate()) <= days)
                continue;
            log_("Cartella vecchia " + name + " da eliminare");
            web_.CambiaDir(base_ + name, log_);
            web_.EliminaTuttiFile();
            web_.CambiaDir(base_, log_);
            web_.EliminaDir(name);
        }
    }

    /// Returns how many files it has left on the server.
    int downloadNew(const QString& workFolder, const QString& acquired)
    {
        const std::vector<files::Entry> acquiredFiles = files::list(acquired);
        int left = 0;
        for (const QString& folder : names()) {
            web_.CambiaDir(base_ + folder, log_);
            for (const QString& name : web_.ElencoFile()) {
                if (!net::isSafeRemoteName(name))
                    log_(text::format("File remoto \"%s\" ignorato: nome non valido", name.simplified()));
                else if (!download(name, workFolder, acquiredFiles))
                    ++left;
            }
        }
        return left;
    }

private:
    /// False when the file may still be arriving: it is left on the server for a later run.
    bool download(const QString& name, const QString& workFolder, const std::vector<files::Entry>& acquired)
    {
        if (!TDirectory::Exists(workFolder))
            throw Error(text::format("Percorso \"%s\" non trovato", workFolder));
        const net::RemoteFile first = web_.describe(name);
        if (isAcquired(name, first, acquired))
            return true;
        // The server cannot tell whether somebody is still sending the file: one that has changed of late, or
        // changes while it is fetched, may be still arriving.
        const bool isRecent = first.modified.isValid() &&
                              std::abs(first.modified.secsTo(QDateTime::currentDateTime())) < settleSeconds;
        if (!isRecent) {
            const QByteArray content = web_.download(name);
            const bool isAsDescribed = first.size < 0 || content.size() == first.size;
            if (isAsDescribed && web_.describe(name) == first) {
                files::writeAtomically(files::join(workFolder, name), content, first.modified);
                return true;
            }
        }
        log_(text::format(
            "Il file remoto %s%s resta sul server: forse lo si sta ancora inviando, e lo prenderà "
            "un prossimo import",
            web_.currentFolder(), name));
        return false;
    }

    /// Whether an earlier import has filed the file as the server has it now. Where the server does not tell
    /// both its size and its time, the name alone tells.
    static bool isAcquired(const QString& name, const net::RemoteFile& remote,
                           const std::vector<files::Entry>& acquired)
    {
        const std::vector<files::Entry> copies = acquisitions::copiesOf(acquired, name);
        if (remote.size < 0 || !remote.modified.isValid())
            return std::ranges::any_of(copies, [&](const files::Entry& copy) {
                return copy.name.compare(name, Qt::CaseInsensitive) == 0;
            });
        // A FAT disk keeps times to two seconds.
        const QDateTime modified = text::wallClock(remote.modified);
        return std::ranges::any_of(copies, [&](const files::Entry& copy) {
            return copy.size == remote.size && std::abs(copy.modified.msecsTo(modified)) <= 2'000;
        });
    }

    QStringList names()
    {
        web_.CambiaDir(base_, log_);
        QStringList found = web_.entries();
        found.sort();
        return found;
    }

    TWyxWebForm& web_;
    const TWyxWebForm::Log& log_;
    QString base_;
};

} // namespace

std::optional<int> fetchWorkOrderFiles(const ImportSettings& settings, const TWyxWebForm::Log& log)
{
    log("Connessione FTP");
    TWyxWebForm web;
    web.Modo = TWyxWebForm::Mode::Traced;
    web.passive = true;
    web.HostFTP = settings.ftpServer;
    web.UtenteFTP = settings.ftpUser;
    web.PasswordFTP = settings.ftpPassword;
    if (!web.Connetti(log)) {
        log("Impossibile collegarsi al server FTP");
        return std::nullopt;
    }
    DatedFolders folders(web, settings.ftpFolder, log);
    folders.deleteOlderThan(daysToKeep(settings));
    return folders.downloadNew(settings.workFolder, settings.acquiredFolder);
}

} // namespace torvi
