#pragma once

#include "automation/Summary.h"
#include "automation/lookup/ArticleReference.h"

#include <optional>

/// An article's SHC and DIE files, on their way from our folders to the cutting software's.
namespace torvi {

struct ArticleFolder {
    QString name; ///< Plain.
    QString path; ///< With its trailing separator.
};

struct ArticleFolderSearch {
    QString work;
    QString base;
    QString prefixes;
};

/// The article's work folder when its SHC file is newer than that of its base folder, and otherwise the base
/// one. Nothing when neither has an SHC file. The summary tells why.
std::optional<ArticleFolder> chooseArticleFolder(const ArticleReference& reference,
                                                 const ArticleFolderSearch& search, const Summary& summary);

// These throw at the first failure.
/// Removes a folder that holds only files, if it is there.
void removeArticleCopy(const QString& target, const Summary& summary);
/// Copies the SHC and DIE files that the target lacks, making it if need be.
void fillArticleCopy(const QString& source, const QString& target, const Summary& summary);

} // namespace torvi
