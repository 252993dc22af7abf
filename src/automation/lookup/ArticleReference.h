#pragma once

#include <QString>

#include <tuple>

namespace torvi {

/// What names an order's drawing and folder: its first article, and the two tags of its note,
/// "<MODELLO: x>" and "<ARTICOLO: x>". All three come from the customer's files.
struct ArticleReference {
    QString Articolo;
    QString Modello;
    QString ArticoloAlternativo;

    bool operator==(const ArticleReference&) const = default;
    bool operator<(const ArticleReference& other) const
    {
        return std::tie(Articolo, Modello, ArticoloAlternativo) <
               std::tie(other.Articolo, other.Modello, other.ArticoloAlternativo);
    }
};

/// A subquery for the first article of the order that the enclosing select calls ORDC.
inline const QString firstArticleSql =
    "(select first 1 R.CODICEARTICOLO from RIGHEORDC R "
    "where R.CODICEDOCUMENTO = ORDC.ID and R.CODICEARTICOLO is not null order by R.NRIGA)";

/// The three readings agree on a well-formed tag. They differ on the rest, and the stored mappings and folder
/// names depend on each.
enum class TagReading {
    WorkOrder,     ///< Any case; the blank after the colon is required; the value is not trimmed.
    Mapping,       ///< Capitals; the character after the colon is skipped, whatever it is.
    Consolidation, ///< Capitals; the value starts right after the colon.
};

/// Empty when the note has no such tag.
QString ValoreTag(const QString& Note, const QString& NomeTag, TagReading reading);

ArticleReference articleReference(const QString& article, const QString& note, TagReading reading);

} // namespace torvi
