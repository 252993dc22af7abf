#include "session/transfer/WyxWeb.h"

#include "platform/files/Files.h"
#include "platform/net/Http.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"

namespace torvi {

using namespace std::chrono_literals;
using net::FtpClient;

void TWyxWebForm::log(const QString& line) const
{
    if (MemoLog)
        MemoLog(line);
}

bool TWyxWebForm::Connetti(Log memo)
{
    MemoLog = std::move(memo);
    if (!hasKnownMode() || ftp_)
        return ftp_.has_value();
    try {
        if (Modo == Mode::Watched)
            connectWatched();
        else
            ftp_.emplace(net::FtpAccount{HostFTP, UtenteFTP, PasswordFTP, passive},
                         [this](const QString& command) { log(command); });
    } catch (const net::TransferError& error) {
        if (Modo == Mode::Traced)
            log(messageOf(error));
        else if (error.timedOut())
            ui::showMessage(
                "Il server Internet non risponde. Verificare la connessione Internet o riprovare in un secondo momento.");
        else
            ui::showMessage("Connessione Internet non riuscita. Verificare i parametri e riprovare");
    }
    log(ftp_ ? "Connessione effettuata" : "Connessione assente");
    return ftp_.has_value();
}

void TWyxWebForm::connectWatched()
{
    log("Connessione in corso...");
    ftp_.emplace(net::FtpAccount{HostFTP, UtenteFTP, PasswordFTP, passive}, FtpClient::Trace(),
                 net::ConnectLimits{.toReach = 5s, .toLogIn = watchdog});
    log("Connesso");
}

void TWyxWebForm::Disconnetti(Log memo)
{
    MemoLog = std::move(memo);
    if (ftp_ && Modo == Mode::Watched)
        log("Disconnected");
    ftp_.reset();
}

void TWyxWebForm::run(const char* commandName, const std::function<void(FtpClient&)>& command,
                      OnFailure onFailure)
{
    if (!hasKnownMode())
        return;
    try {
        if (!ftp_)
            throw net::TransferError("Connessione assente");
        command(*ftp_);
    } catch (const net::TransferError&) {
        if (Modo == Mode::Watched)
            log(text::format("%s failed", commandName));
        if (onFailure == OnFailure::Throw)
            throw;
    }
}

void TWyxWebForm::CambiaDir(const QString& Cartella, Log memo)
{
    MemoLog = std::move(memo);
    run("ChangeDir", [&](FtpClient& ftp) { ftp.changeFolder(Cartella); });
}

void TWyxWebForm::CreaDir(const QString& Cartella, Log memo)
{
    MemoLog = std::move(memo);
    run("MakeDir", [&](FtpClient& ftp) { ftp.makeFolder(Cartella); });
}

QStringList TWyxWebForm::list(QStringList (FtpClient::*listing)())
{
    lastListing_.clear();
    run("List", [&](FtpClient& ftp) {
        try {
            lastListing_ = (ftp.*listing)();
        } catch (const net::TransferError& error) {
            // Some servers refuse to list an empty folder.
            if (!messageOf(error).contains(u"NO FILES FOUND", Qt::CaseInsensitive))
                throw;
        }
    });
    return lastListing_;
}

QStringList TWyxWebForm::entries()
{
    return list(&FtpClient::names);
}

QStringList TWyxWebForm::ElencoFileMaschera(const QString& Estensione)
{
    QStringList names = list(&FtpClient::fileNames);
    names.removeIf([&](const QString& name) {
        if (Modo == Mode::Traced)
            return !files::matchesMask(name, QString(u'*' + Estensione));
        return Estensione != u".*" && files::extensionOf(name) != Estensione;
    });
    return names;
}

void TWyxWebForm::EliminaDir(const QString& Cartella)
{
    const OnFailure onFailure = Modo == Mode::Watched ? OnFailure::Ignore : OnFailure::Throw;
    run(
        "RemoveDir", [&](FtpClient& ftp) { ftp.removeFolder(Cartella); }, onFailure);
}

void TWyxWebForm::EliminaFile(const QString& Nome)
{
    const OnFailure onFailure = Modo == Mode::Traced ? OnFailure::Ignore : OnFailure::Throw;
    run(
        "Delete", [&](FtpClient& ftp) { ftp.removeFile(Nome); }, onFailure);
}

void TWyxWebForm::EliminaTuttiFile()
{
    for (const QString& name : ElencoFile())
        EliminaFile(name);
}

void TWyxWebForm::InviaFiles(const QString& CartellaLocale, const QString& Maschera, Log memo)
{
    MemoLog = std::move(memo);
    if (!hasKnownMode())
        return;
    for (const QString& name : TDirectory::GetFiles(CartellaLocale, Maschera)) {
        log("Trasferimento " + name);
        const QByteArray content = files::read(files::join(CartellaLocale, name));
        // Most servers need no reservation, and some do not know the command.
        if (Modo == Mode::Watched)
            run(
                "Allocate", [&](FtpClient& ftp) { ftp.reserve(content.size()); }, OnFailure::Ignore);
        run("Upload", [&](FtpClient& ftp) { ftp.upload(name, content); });
        log("Trasferimento " + name + " effettuato");
    }
}

void TWyxWebForm::ScaricaFile(const QString& NomeRemoto, const QString& CartellaLocale)
{
    if (!hasKnownMode())
        return;
    if (!TDirectory::Exists(CartellaLocale))
        throw Error(text::format("Percorso \"%s\" non trovato", CartellaLocale));
    if (!net::isSafeRemoteName(NomeRemoto))
        throw Error(text::format("Nome remoto \"%s\" non valido", NomeRemoto.simplified()));

    const QStringList names = ElencoFile();
    const auto listed = std::ranges::find_if(
        names, [&](const QString& name) { return name.compare(NomeRemoto, Qt::CaseInsensitive) == 0; });
    if (listed == names.end())
        throw Error(text::format("File \"%s\" non trovato", NomeRemoto));
    const QString& remoteName = names.contains(NomeRemoto) ? NomeRemoto : *listed;
    run("Download", [&](FtpClient& ftp) {
        files::writeAtomically(files::join(CartellaLocale, NomeRemoto), ftp.download(remoteName));
    });
}

QByteArray TWyxWebForm::download(const QString& name)
{
    QByteArray content;
    run("Download", [&](FtpClient& ftp) { content = ftp.download(name); });
    return content;
}

net::RemoteFile TWyxWebForm::describe(const QString& name)
{
    net::RemoteFile described;
    run("Describe", [&](FtpClient& ftp) { described = ftp.describe(name); });
    return described;
}

void TWyxWebForm::EseguiPhp(const QString& Indirizzo)
{
    if (Modo == Mode::Watched) {
        net::httpGet({.address = Indirizzo, .server = HostHTTP});
    } else if (Modo == Mode::Traced) {
        net::httpGet(
            {.address = Indirizzo,
             .headers = {"Accept: text/html, */*", "User-Agent: Mozilla/3.0 (compatible; Indy Library)"}});
    }
}

void TWyxWebForm::ScaricaPhp(const QString& FileCorpo, const QString& Indirizzo, Log memo)
{
    MemoLog = std::move(memo);
    if (Modo != Mode::Watched)
        return;
    log("Scaricamento file contatti...");
    const net::HttpAnswer answer = net::httpGet({.address = Indirizzo, .server = HostHTTP});
    files::writeAtomically("c:\\windows\\head.txt", answer.headers);
    files::writeAtomically(FileCorpo, answer.body);
    log("Scaricamento file contatti completato");
}

} // namespace torvi
