/*
 * Finds the customisation model that a customer's notes name for a line and document type.
 * modelInNotes has CaricaDaTesto cut the bracketed pieces out of the text, in text order.
 * Interpreta splits each piece into items, and LeggiCampo reads an item as one named field. Pieces
 * without a model or a line drop out silently, so the notes may hold other bracketed text.
 */
#include "documents/entry/ModelTags.h"

#include <QRegularExpression>

namespace torvi::documents {

std::optional<QString> TModelloPersTag::LeggiCampo(const QString& item, QStringView name)
{
    const qsizetype colon = item.indexOf(u':');
    if (colon < 0 || item.left(colon).trimmed().toUpper() != name)
        return std::nullopt;
    return item.mid(colon + 1).trimmed();
}

std::optional<TModelloPersTag> TModelloPersTag::Interpreta(QString tag)
{
    if (tag.startsWith(u'<'))
        tag.remove(0, 1);
    if (tag.endsWith(u'>'))
        tag.chop(1);
    TModelloPersTag read;
    for (const QString& item : tag.split(u';')) {
        // An item with another name leaves the fields as they were, and a repeated name takes its
        // last value.
        read.Modello = LeggiCampo(item, u"MODELLO PERSONALIZZAZIONI").value_or(read.Modello);
        read.Linea = LeggiCampo(item, u"LINEA").value_or(read.Linea);
        read.TipoDoc = LeggiCampo(item, u"TIPODOC").value_or(read.TipoDoc);
    }
    return read.Modello.isEmpty() || read.Linea.isEmpty() ? std::nullopt : std::optional(read);
}

TModelloPersTagList CaricaDaTesto(const QString& notes)
{
    static const QRegularExpression tagForm("<[^>]*>");
    TModelloPersTagList tags;
    for (const QRegularExpressionMatch& match : tagForm.globalMatch(notes)) {
        if (const auto tag = TModelloPersTag::Interpreta(match.captured()))
            tags.push_back(*tag);
    }
    return tags;
}

std::optional<QString> modelInNotes(const QString& notes, const QString& line, const QString& documentType)
{
    std::optional<QString> ofLine, ofType;
    for (const TModelloPersTag& tag : CaricaDaTesto(notes)) {
        if (tag.Linea.compare(line, Qt::CaseInsensitive) != 0)
            continue;
        // The untyped model is overwritten on each match, the typed one is set once: M1 untyped,
        // M2 for DDT, M3 untyped give M3.
        if (tag.TipoDoc.isEmpty())
            ofLine = tag.Modello;
        else if (!ofType && tag.TipoDoc.compare(documentType, Qt::CaseInsensitive) == 0)
            ofType = tag.Modello;
    }
    return ofLine ? ofLine : ofType;
}

} // namespace torvi::documents
