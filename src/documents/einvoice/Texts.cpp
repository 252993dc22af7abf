/*
 * Prepares texts for invoices and mails: it cuts long ones into lines and fills tags with values.
 */
#include "documents/einvoice/Texts.h"

#include "platform/Error.h"
#include "session/helpers/LineBreaking.h"
#include "session/helpers/Texts.h"

namespace torvi::fte {

QStringList DividiTesto(const QString& text, int width)
{
    if (text.isEmpty())
        return {};
    // Positions and consumed counts below refer to this normalised copy, whose length may differ
    // from that of the argument.
    const QString normalised = RimpiazzaACapo(text, "\r\n", false);
    QStringList lines;
    for (int position = 0; position <= normalised.size();) {
        const ExtractedLine line = EstraiRigaSegnaFine(normalised, position, std::min(width, widestLine));
        lines << line.text;
        position += line.consumed;
    }
    return lines;
}

QString InterpretaTag(QString text, const TArrayTagMail& tags)
{
    for (const auto& [tag, value] : tags) {
        // An empty search text would match at every position and scatter the value through the
        // text.
        if (!tag.isEmpty())
            text.replace(tag, value);
    }
    return text;
}

QString InterpretaTagInvioDoc(const QString& text, const QString& date, const QString& number)
{
    const QString filled = InterpretaTag(text, {{"<DATADOC>", date}, {"<NUMERODOC>", number}});
    // Checked after filling, so a bracket inside the date or the number throws too, as does a tag
    // in another case, such as "<datadoc>".
    if (filled.contains(u'<') || filled.contains(u'>'))
        throw Error("Rilevata presenza di caratteri non validi (\"<\", \">\")");
    return filled;
}

} // namespace torvi::fte
