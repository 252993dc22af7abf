#pragma once

#include "platform/firebird/Connection.h"

#include <optional>

class QWidget;

/// From a folder and a file name, as the host stores them, to an open database. The file dati.ini beside the
/// database tells where its server is.
namespace torvi {

/// When empty: SYSDBA, and the installation's administrator password.
struct Login {
    QString user;
    QString password;
};

struct DatabaseServer {
    QString name;
    QString driveLetter;
};

/// Tries each route that dati.ini gives, asks for the server when none works, and creates a missing database.
bool ApriDatabase(db::Connection& connection, const QString& folder, const QString& fileName,
                  const Login& login = {}, QWidget* owner = nullptr);

bool ApriOCreaDatabase(db::Connection& connection, const QString& path, const DatabaseServer& server = {},
                       const Login& login = {});

/// The server named in dati.ini, or else the one that the operator types, which is then written there.
DatabaseServer ChiediServerDatabase(const QString& folder, QWidget* owner = nullptr);

struct SharePath {
    QString path;
    bool isNamedShare = false;
};

/// The connection path of a folder on a network share. Nothing, after a warning, for a named share whose
/// place on the server is unknown.
std::optional<SharePath> PercorsoServerDaCondivisione(const QString& folder, const QString& pathOnServer);

} // namespace torvi
