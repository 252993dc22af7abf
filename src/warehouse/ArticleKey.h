#pragma once

#include <QString>

namespace torvi::warehouse {

struct ArticleKey {
    QString code;
    QString extension; ///< Empty for none.

    bool operator==(const ArticleKey&) const = default;
    friend size_t qHash(const ArticleKey& key, size_t seed)
    {
        return qHashMulti(seed, key.code, key.extension);
    }
};

/// Which rows belong to an article without extension. Null is the stored form, but other programs write an
/// empty text too.
enum class NoExtension { Null, NullOrEmpty };

/// The SQL condition that the column holds the parameter :extension, which is bound as a text, empty for
/// none.
inline QString holdsExtension(const QString& column, NoExtension none)
{
    const QString equal = "coalesce(" + column + ", '') = :extension";
    return none == NoExtension::NullOrEmpty ? equal : equal + " and " + column + " is distinct from ''";
}

} // namespace torvi::warehouse
