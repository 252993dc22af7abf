/*
 * Converts between JSON and the Windows-1252 files exchanged with BlueNext, and judges the
 * replies. On the way out, `Json` builds its text piece by piece with the escapes already in
 * place, so `writeParameters` has only to encode and write it. On the way in, `readReply` decodes
 * the file, flattens accented vowels and parses the result; `VerificaRispostaBlueNext` then turns
 * a refusal into an exception.
 */
#include "documents/einvoice/transmission/BlueNextJson.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Windows1252.h"

#include <QJsonDocument>

namespace torvi {
namespace {

// Below 128 only control characters need an escape. Above it, a character is escaped when a round
// trip through Windows-1252 does not give it back.
bool needsCodeEscape(QChar character)
{
    if (character.unicode() < 128)
        return character < u' ';
    return text::fromWindows1252(text::toWindows1252({&character, 1})) != character;
}

QString quoted(const QString& value)
{
    QString result = "\"";
    for (const QChar character : value) {
        if (character == u'"' || character == u'\\')
            result += u'\\';
        if (needsCodeEscape(character))
            result += "\\u" + QString::number(character.unicode(), 16).rightJustified(4, u'0');
        else
            result += character;
    }
    return result + u'"';
}

} // namespace

void VerificaRispostaBlueNext(const QJsonObject& Risposta)
{
    // The flag is accepted in either spelling, the lower-case one first. `toBool` gives false for
    // anything but a JSON boolean, so a text "true" does not count as a success.
    const QJsonValue success = Risposta[Risposta.contains("success") ? "success" : "Success"];
    if (success.toBool())
        return;
    const QJsonValue error = Risposta["Error"];
    // A refusal is recognised only with both a success flag and an "Error" object; anything less
    // is reported as an unknown reply.
    if (success.isUndefined() || !error.isObject())
        throw Error("Risposta non riconosciuta");

    QString reasons;
    // A field that is missing or is not a string reads as empty and is skipped, so either reason
    // may come alone.
    for (const char* field : {"error", "error_description"}) {
        if (const QString reason = error[field].toString(); !reason.isEmpty())
            reasons += reason + "\r\n";
    }
    throw Error(reasons.isEmpty()
                    ? "Nessuna descrizione dell'errore riconosciuta nella risposta del server BlueNext"
                    : reasons);
}

namespace fte {

Json::Json(const QString& value) : text(quoted(value)) {}

Json::Json(std::initializer_list<std::pair<const char*, Json>> fields)
{
    QStringList members;
    // `value.text` is already JSON and goes in as it is; quoting it again would turn nested
    // objects and numbers into strings.
    for (const auto& [name, value] : fields)
        members << quoted(name) + u':' + value.text;
    text = u'{' + members.join(u',') + u'}';
}

void writeParameters(const QString& path, const Json& parameters)
{
    // Nothing is lost in this encoding, because `quoted` has already escaped what Windows-1252
    // cannot hold.
    files::writeAtomically(path, text::toWindows1252(parameters.text) + "\r\n");
}

std::optional<QJsonObject> readReply(const QString& path)
{
    constexpr std::pair<char16_t, const char*> vowels[] = {
        {u'è', "e'"}, {u'à', "a'"}, {u'ò', "o'"}, {u'ì', "i'"}, {u'ù', "u'"}};
    QString content = text::fromWindows1252(files::read(path));
    for (const auto& [accented, plain] : vowels)
        content.replace(QChar(accented), plain);
    // `fromJson` takes UTF-8, so the decoded text is encoded again. Malformed or empty content
    // gives a null document, which ends as `nullopt` just as an array does.
    const QJsonDocument reply = QJsonDocument::fromJson(content.toUtf8());
    return reply.isObject() ? std::optional(reply.object()) : std::nullopt;
}

} // namespace fte
} // namespace torvi
