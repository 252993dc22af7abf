#include "workorders/import/FtpFetch.h"

#include "platform/files/Folder.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

namespace torvi {
namespace {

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

    void downloadNew(const QString& workFolder, const files::Folder& acquired)
    {
        for (const QString& folder : names()) {
            web_.CambiaDir(base_ + folder, log_);
            for (const QString& name : web_.ElencoFile()) {
                if (!net::isSafeRemoteName(name))
                    log_(text::format("File remoto \"%s\" ignorato: nome non valido", name.simplified()));
                else if (!acquired.findFile(name))
                    web_.ScaricaFile(name, workFolder);
            }
        }
    }

private:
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

bool fetchWorkOrderFiles(const ImportSettings& settings, const TWyxWebForm::Log& log)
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
        return false;
    }
    DatedFolders folders(web, settings.ftpFolder, log);
    folders.deleteOlderThan(daysToKeep(settings));
    folders.downloadNew(settings.workFolder, files::Folder(settings.acquiredFolder));
    return true;
}

} // namespace torvi
