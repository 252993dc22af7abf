#pragma once

#include "warehouse/DMMagF.h"

#include <array>

/// The article master, as document rows use it.
namespace torvi::documents {

struct ArticleLookup {
    std::optional<TArticolo> article;
    /// Why there is none. A missing article has a message only when "ControlloTestoDoc1" is on.
    QString message;
};

// Both see all that is committed, and nothing else.
/// With its notes and its stock in the current warehouse. A blocked article is returned too; a missing one
/// that has a message plays the error sound.
ArticleLookup findArticle(SessionCell session, const TDataModuleMagF& warehouse, const QString& code,
                          const QString& extension);
/// Without notes or stock. A blocked article is refused.
ArticleLookup findArticleBySecondCode(SessionCell session, const QString& code2);

/// Plays the file named by "SUONOERROREDDTCAR", if there is one.
void playErrorSound(SessionCell session);

/// Empty texts are stored as null.
struct NewArticle {
    QString code;
    QString code2;
    QString code3;
    QString extension;
    QString description;
    std::array<QString, 5> classifications;
};

/// On the session's transaction. A failure is shown, and rolls nothing back.
bool createArticle(SessionCell session, const NewArticle& article, bool commit);

} // namespace torvi::documents
