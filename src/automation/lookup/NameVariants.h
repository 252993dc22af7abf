#pragma once

#include "automation/lookup/ArticleReference.h"
#include "platform/files/Folder.h"

#include <QStringList>

#include <optional>

/// The designers name a drawing or a folder after the article in several ways: AB12.3, ART-AB12-3, ART-AB12.
namespace torvi {

/// The names to try, best first. Files and folders differ only for the articles that begin with "BA".
QStringList drawingNames(const ArticleReference& reference);
QStringList folderNames(const ArticleReference& reference);
QStringList modelNames(const QString& model);

/// Finds drawings in a folder that it reads once.
class TRicercaFileDXF {
public:
    explicit TRicercaFileDXF(const QString& folder) : folder_(folder) {}

    std::optional<files::Entry> Cerca(const ArticleReference& reference) const;

private:
    files::Folder folder_;
};

/// Finds articles' folders in a folder that it reads once.
class TRicercaArtDirSHC {
public:
    explicit TRicercaArtDirSHC(const QString& parent) : parent_(parent) {}

    /// The folder's name, which is always plain.
    std::optional<QString> Cerca(const ArticleReference& reference) const;

private:
    files::Folder parent_;
};

/// Every '.' replaced by '-'.
QString SostituisciPunti(QString Testo);
/// The text before its last '-'; all of it when it has none.
QString TroncaUltimoSuffisso(const QString& Testo);

inline const QString articlePrefix = "ART-";

} // namespace torvi
