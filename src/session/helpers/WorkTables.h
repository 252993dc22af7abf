#pragma once

#include "platform/tables/TableFile.h"

/// Scratch table files, which take another name when a second window is using theirs.
namespace torvi {

namespace tableState {
inline const QString missing = "Non Esiste";
inline const QString free = "Esiste Libera";
inline const QString busy = "Esiste Occupata";
} // namespace tableState

/// The state of the table under its present name. Unless it was missing, the table is left either open,
/// exclusive and empty, or closed under a name that no file has.
QString StatoTabellaParadox(db::TableFile& Tabella);

/// TESTATT.DB, TESTA01.DB, TESTA02.DB and so on.
QString ProssimoNomeTabella(const QString& Nome);

/// Deletes the table if it has been given another name.
void EliminaTabellaRinumerata(db::TableFile& Tabella, const QString& NomeIniziale);

/// Creates the folder and makes it the current one, for the host too.
void ForzaDirectoryCorrente(const QString& Directory);

} // namespace torvi
