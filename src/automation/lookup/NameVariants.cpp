/*
 * Builds the names under which an article's drawing or folder may be stored, and looks for them in
 * turn. An alternative article replaces all other names; otherwise the model's names come first,
 * then the article as written, then variants chosen by its first letters. Both searches take the
 * first name that exists, so reordering a list can change what is found. The names for drawings
 * and folders differ only in the rule for BA articles.
 */
#include "automation/lookup/NameVariants.h"

namespace torvi {
namespace {

/// From an article with hyphens for its dots.
using BaRule = QStringList (*)(const QString& hyphenated);

/// Unchanged when the name lacks these letters.
QString withHyphenAfter(QString name, const QString& letters)
{
    const qsizetype at = name.indexOf(letters);
    return at < 0 ? name : name.insert(at + letters.size(), u'-');
}

QStringList wholeThenCut(const QString& prefix, const QString& hyphenated)
{
    return {prefix + hyphenated, prefix + TroncaUltimoSuffisso(hyphenated)};
}

// Apart from the prefix, BA12.3 arrives as BA12-3 and gives BA12-3, BA12 and BA-12.
QStringList baDrawings(const QString& hyphenated)
{
    QStringList names = wholeThenCut(articlePrefix, hyphenated);
    if (hyphenated.contains(u'-'))
        names << withHyphenAfter(names.last(), names.last().contains(u"BAW") ? "BAW" : "BA");
    return names;
}

QStringList baFolders(const QString& hyphenated)
{
    QStringList names = wholeThenCut(articlePrefix, hyphenated);
    // Each pass works on the name added last: BAW12-3 has been cut to BAW12, which becomes BAW-12
    // and then BA-W-12.
    for (const char* letters : {"BAW", "BA"})
        names << withHyphenAfter(names.last(), letters);
    return names;
}

QStringList dsqNames(const QString& article)
{
    // Cuts at the last dot, and leaves earlier dots as they are: DSQM12.3 gives DSQM-12 and then
    // DSQM12, both with the prefix.
    const QString cut = articlePrefix + article.left(article.lastIndexOf(u'.'));
    QStringList names;
    if (const QString split = withHyphenAfter(cut, cut.contains(u"DSQM") ? "DSQM" : "DSQW"); split != cut)
        names << split;
    if (article.contains(u'.'))
        names << cut;
    return names;
}

QStringList articleVariants(const QString& article, BaRule baRule)
{
    const QString hyphenated = SostituisciPunti(article);
    if (article.startsWith(u"BA", Qt::CaseInsensitive))
        return baRule(hyphenated);
    if (article.startsWith(u"DSQ", Qt::CaseInsensitive))
        return dsqNames(article);
    const QStringList general = wholeThenCut(articlePrefix, hyphenated);
    return article.startsWith(u"BC", Qt::CaseInsensitive) ? wholeThenCut({}, hyphenated) + general : general;
}

QStringList namesOf(const ArticleReference& reference, BaRule baRule)
{
    if (!reference.ArticoloAlternativo.isEmpty())
        return {reference.ArticoloAlternativo};
    QStringList names = modelNames(reference.Modello);
    if (const QString& article = reference.Articolo; !article.isEmpty())
        names << article << articleVariants(article, baRule);
    // The rules can repeat a name, as when there is no hyphen to cut at; the first occurrence
    // keeps its place.
    names.removeDuplicates();
    return names;
}

} // namespace

QString SostituisciPunti(QString Testo)
{
    return Testo.replace(u'.', u'-');
}

QString TroncaUltimoSuffisso(const QString& Testo)
{
    // Without a hyphen the position is -1, for which left returns the whole text.
    return Testo.left(Testo.lastIndexOf(u'-'));
}

QStringList modelNames(const QString& model)
{
    if (model.isEmpty())
        return {};
    return {model, SostituisciPunti(model), articlePrefix + SostituisciPunti(model)};
}

QStringList drawingNames(const ArticleReference& reference)
{
    return namesOf(reference, baDrawings);
}

QStringList folderNames(const ArticleReference& reference)
{
    return namesOf(reference, baFolders);
}

std::optional<files::Entry> TRicercaFileDXF::Cerca(const ArticleReference& reference) const
{
    for (const QString& name : drawingNames(reference)) {
        if (const files::Entry* drawing = folder_.findFile(name + ".dxf"))
            return *drawing;
    }
    return std::nullopt;
}

std::optional<QString> TRicercaArtDirSHC::Cerca(const ArticleReference& reference) const
{
    for (const QString& name : folderNames(reference)) {
        if (parent_.findFolder(name))
            return name;
    }
    return std::nullopt;
}

} // namespace torvi
