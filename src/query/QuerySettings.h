#pragma once

#include <QString>

#include <memory>

namespace torvi {
class TTabXForm;
}

namespace torvi::query {

/// `files::resolve` maps it into this user's folder.
inline const QString fixedIniFile = R"(c:\windows\vantile.ini)";

/// The vantile.ini of the host's folder "ini_log_err" when that folder exists, else the fixed one.
QString DeterminaFileIniUtente();

/// The query tool's settings: the user's parameters, on a session of the tool's own, or without a user the
/// company's section of `DeterminaFileIniUtente`.
class QuerySettings {
public:
    /// User 0 is no user.
    QuerySettings(int user, QString company);
    ~QuerySettings();

    /// Empty when it is missing.
    QString CaricaParametro(const QString& Nome) const;
    void SalvaParametro(const QString& Nome, const QString& Valore);

private:
    QString company_;
    std::unique_ptr<TTabXForm> session_;
};

} // namespace torvi::query
