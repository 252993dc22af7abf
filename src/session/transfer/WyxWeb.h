#pragma once

#include "platform/net/FtpClient.h"

#include <optional>

namespace torvi {

/// FTP and HTTP transfers that write their progress into the caller's log. Set the fields, connect, work;
/// the connection ends with the object. Errors pass to the caller, unless an operation says otherwise.
class TWyxWebForm {
public:
    /// With any other value, no operation does anything.
    enum class Mode {
        /// Connects under a watchdog, tells the operator of a failure, logs each failed command.
        Watched = 0,
        /// Logs every command that it sends.
        Traced = 1,
    };
    using Log = std::function<void(const QString& line)>;

    TWyxWebForm() = default;
    Q_DISABLE_COPY_MOVE(TWyxWebForm)

    /// A client that is connected stays so.
    bool Connetti(Log memo);
    void Disconnetti(Log memo);
    void CambiaDir(const QString& Cartella, Log memo);
    void CreaDir(const QString& Cartella, Log memo);
    /// Absolute, with its trailing '/'.
    QString currentFolder() const { return ftp_ ? ftp_->folder() : QString(); }

    /// The names of the current folder's files and folders.
    QStringList entries();
    QStringList ElencoFile() { return ElencoFileMaschera(".*"); }
    /// The extension has its dot. `Watched` compares it exactly; `Traced` takes it as the end of a mask.
    QStringList ElencoFileMaschera(const QString& Estensione);
    /// True when `Watched` and the last listing was empty.
    bool VerificaPresenzaFile() const { return Modo == Mode::Watched && lastListing_.isEmpty(); }

    /// `Watched` ignores a failure.
    void EliminaDir(const QString& Cartella);
    /// `Traced` ignores a failure.
    void EliminaFile(const QString& Nome);
    void EliminaTuttiFile();

    void InviaFiles(const QString& CartellaLocale, const QString& Maschera, Log memo);
    /// The local file appears whole, in place of one of that name, or not at all.
    void ScaricaFile(const QString& NomeRemoto, const QString& CartellaLocale);
    /// A file of the current folder, as the server has it now.
    QByteArray download(const QString& name);
    /// What the server tells of a file of the current folder.
    net::RemoteFile describe(const QString& name);

    /// The address is a host and a path, without a scheme. `Watched` sends its requests to `HostHTTP`.
    void EseguiPhp(const QString& Indirizzo);
    /// `Watched` only. The answer's headers go to head.txt in the user's folder.
    void ScaricaPhp(const QString& FileCorpo, const QString& Indirizzo, Log memo);

    Mode Modo = Mode::Watched;
    QString HostFTP; ///< "host" or "host:port".
    QString HostHTTP;
    QString UtenteFTP;
    QString PasswordFTP;
    bool passive = false;
    std::chrono::milliseconds watchdog{15'000};
    Log MemoLog; ///< Set again by each operation that takes a log.

private:
    enum class OnFailure { Throw, Ignore };

    bool hasKnownMode() const { return Modo == Mode::Watched || Modo == Mode::Traced; }
    void log(const QString& line) const;
    void connectWatched();
    void run(const char* commandName, const std::function<void(net::FtpClient&)>& command,
             OnFailure onFailure = OnFailure::Throw);
    QStringList list(QStringList (net::FtpClient::*listing)());

    std::optional<net::FtpClient> ftp_;
    QStringList lastListing_;
};

} // namespace torvi
