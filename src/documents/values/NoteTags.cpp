/*
 * Reads and rewrites the tags in an order line's note, working on text alone. The note is first
 * cut into tag texts, which are then interpreted either as agreed products, materials and steps or
 * as a plain list of serials. Rewriting a value goes back to the raw note with a pattern of its
 * own, so that the text around the tag stays as it was.
 */
#include "documents/values/NoteTags.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"

#include <QRegularExpression>

namespace torvi::documents {
namespace {

// Text that does not parse counts as 0, so a tag is never rejected for its number.
double numberOf(const QString& written)
{
    return text::parseNumber(written).value_or(0);
}

/// A tag's text, cut after its prefix.
struct Tag {
    // "SER:A1;2,5" splits into "SER:" and "A1;2,5", hence name A1 and value 2.5. Without a colon
    // indexOf gives -1, the prefix is empty and the tag matches no known kind.
    explicit Tag(const QString& text)
        : prefix(text.left(text.indexOf(u':') + 1)), rest(text.mid(prefix.size()))
    {
    }

    QString name() const { return rest.section(u';', 0, 0); }
    double value() const { return numberOf(rest.section(u';', 1, 1)); }

    // Must stay declared before rest, whose initializer uses this one's size.
    QString prefix;
    QString rest;
};

/// The item that a following "SER:" or "Q UDM2:" speaks of.
AgreedItem* lastNamed(std::vector<AgreedItem>& items)
{
    // After an item with an empty code this gives null, so the tags that follow are dropped
    // instead of going to an earlier item.
    return items.empty() || items.back().code.isEmpty() ? nullptr : &items.back();
}

} // namespace

QStringList noteTags(const QString& note)
{
    QStringList tags;
    // The first piece is the text before any "<". For "x <ART:A> y <SER:1" the result is "ART:A"
    // alone, since the last piece is never closed.
    for (const QString& afterOpening : note.split(u'<').mid(1)) {
        if (!afterOpening.contains(u'>'))
            break;
        tags << afterOpening.section(u'>', 0, 0);
    }
    return tags;
}

AgreedValues agreedValues(const QString& note, const AgreedItem& row)
{
    // Decided on the whole note before the loop, so a "<FIN:" near the end also governs the tags
    // before it.
    const bool listsProducts = note.contains(u"<FIN:");
    AgreedValues agreed;
    (listsProducts ? agreed.materials : agreed.products).push_back(row);
    std::vector<AgreedItem>& listed = listsProducts ? agreed.products : agreed.materials;

    for (const QString& text : noteTags(note)) {
        const Tag tag(text);
        // Fetched again on each turn, because push_back may move the vector's items.
        AgreedItem* last = lastNamed(listed);
        if (tag.prefix == u"LAV:") {
            agreed.steps.push_back({.code = tag.name(), .value = tag.value(), .quantity = row.quantity});
        } else if (tag.prefix == u"Q UDM2:" && last && last->quantity == 0) {
            last->quantity = numberOf(tag.rest);
        } else if (tag.prefix == u"FIN:") {
            listed.push_back({.code = tag.name(), .value = tag.value()});
        } else if (tag.prefix == u"ART:" && !listsProducts) {
            listed.push_back({.code = tag.rest});
        } else if (tag.prefix == u"SER:" && !listsProducts && last && last->serial.isEmpty()) {
            // Only the first "SER:" after an article counts. "<ART:M1><SER:S1;2,5><Q UDM2:3>"
            // gives one material M1 with serial S1, value 2.5 and quantity 3.
            last->serial = tag.name();
            last->value = tag.value();
        }
    }
    return agreed;
}

QStringList taggedSerials(const QString& note)
{
    QStringList serials;
    for (const QString& tag : noteTags(note)) {
        const QString serial = tag.mid(4).section(u';', 0, 0);
        if (tag.contains(u"SER:") && !serials.contains(serial, Qt::CaseInsensitive))
            serials << serial;
    }
    return serials;
}

std::optional<QString> withSerialValue(QString note, const QString& serial, double value)
{
    // After the serial only ";", ">", "<" or the end may follow, so looking for A1 does not hit
    // the tag of A12. The captured character tells whether the tag is closed.
    const auto tag =
        QRegularExpression("<SER:" + QRegularExpression::escape(serial) + R"((?:;[^<>]*)?(>|<|\z))")
            .match(note);
    if (!tag.hasMatch())
        return std::nullopt;
    if (tag.captured(1) == u">")
        note.replace(tag.capturedStart(), tag.capturedLength(),
                     text::format("<SER:%s;%s>", serial, text::number(value)));
    return note;
}

} // namespace torvi::documents
