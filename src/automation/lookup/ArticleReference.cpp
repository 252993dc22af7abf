/*
 * Cuts the value of a tag out of an order's note, in one of three readings that treat malformed
 * tags differently.
 */
#include "automation/lookup/ArticleReference.h"

namespace torvi {
namespace {

QString valueAsWritten(const QString& note, const QString& tag)
{
    const qsizetype start = note.indexOf(tag, 0, Qt::CaseInsensitive);
    // Without a closing bracket the value is the whole rest of the note, whereas trimmedValue then
    // gives nothing.
    return start < 0 ? QString() : note.mid(start + tag.size()).section(u'>', 0, 0);
}

QString trimmedValue(const QString& note, const QString& tag, int skipped)
{
    const qsizetype start = note.indexOf(tag);
    const QString rest = start < 0 ? QString() : note.mid(start + tag.size() + skipped);
    return rest.contains(u'>') ? rest.section(u'>', 0, 0).trimmed() : QString();
}

} // namespace

QString ValoreTag(const QString& Note, const QString& NomeTag, TagReading reading)
{
    // For MODELLO:AB in angle brackets, with no blank after the colon, WorkOrder finds no tag,
    // Mapping gives B and Consolidation gives AB.
    const QString tag = u'<' + NomeTag + u':';
    if (reading == TagReading::WorkOrder)
        return valueAsWritten(Note, tag + u' ');
    return trimmedValue(Note, tag, reading == TagReading::Mapping ? 1 : 0);
}

ArticleReference articleReference(const QString& article, const QString& note, TagReading reading)
{
    return {.Articolo = article,
            .Modello = ValoreTag(note, "MODELLO", reading),
            .ArticoloAlternativo = ValoreTag(note, "ARTICOLO", reading)};
}

} // namespace torvi
