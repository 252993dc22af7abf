#pragma once

#include "automation/Summary.h"

#include <optional>

namespace torvi {

/// Why a configured folder cannot be used; nothing when it exists.
std::optional<QString> VerificaPercorso(const QString& Percorso);

struct FolderCheck {
    const char* label;
    QString path;
};

/// Writes the label and the reason of each folder that cannot be used. True when there is none.
bool checkFolders(std::initializer_list<FolderCheck> folders, const Summary& summary);

/// One level deep, overwriting; makes the destination. Throws at the first entry that it cannot copy.
void CopiaFileCartella(const QString& Origine, const QString& Destinazione);

/// The files that are not hidden; the extension has no dot, and "*" is any. Safe on any thread.
int ContaFile(const QString& Cartella, const QString& Estensione);

} // namespace torvi
