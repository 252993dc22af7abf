#pragma once

#include "platform/firebird/Connection.h"

/// Makes databases and installations.
namespace torvi::setup {

/// Runs every .sql file under the folder: its own in name order, then those of its subfolders.
/// "@HOST@" in them stands for the host's folder.
void runScripts(db::Connection& database, const QString& folder);

void createDatabase(const QString& path, const QString& schemaFolder);

/// Gives the host's folder its key, its users and an empty company, from the templates that the build makes.
/// Returns false, having changed nothing, when it has either database already.
bool installDatabases(const QString& templatesFolder, const QString& sampleFolder);

/// Fills the company that `installDatabases` has just made, and makes its folders and files.
void installSampleCompany(const QString& sampleFolder);

QString userDatabasePath();
QString companyDatabasePath();

} // namespace torvi::setup
