#pragma once

#include <QJsonObject>

#include <optional>

/// The parameter and result files of the BlueNext services: JSON in Windows-1252.
namespace torvi {

/// Throws the intermediary's reasons unless the reply reports a success.
void VerificaRispostaBlueNext(const QJsonObject& Risposta);

namespace fte {

/// The text of a JSON value.
struct Json {
    Json(const QString& value);
    Json(int value) : text(QString::number(value)) {}
    /// An object on one line. Unlike Qt's, it keeps the order of its fields.
    Json(std::initializer_list<std::pair<const char*, Json>> fields);

    QString text;
};

void writeParameters(const QString& path, const Json& parameters);
/// Nothing when the file does not hold an object. Accented vowels arrive as a vowel and an apostrophe.
std::optional<QJsonObject> readReply(const QString& path);

} // namespace fte
} // namespace torvi
