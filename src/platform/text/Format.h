#pragma once

#include <QStringList>

#include <concepts>

namespace torvi::text {

QString substitute(const QString& pattern, const QStringList& values);

/// Puts texts and whole numbers in place of the pattern's %s and %d, in one pass: a value that itself holds
/// a '%', as barcodes do, is never substituted again.
template <typename... Values>
QString format(const QString& pattern, const Values&... values)
{
    const auto asText = []<typename T>(const T& value) {
        if constexpr (std::integral<T>)
            return QString::number(value);
        else if constexpr (std::constructible_from<QString, T>)
            return QString(value);
        else
            return QStringView(value).toString();
    };
    return substitute(pattern, {asText(values)...});
}

/// The number with zeros on its left up to the width.
QString zeroFilled(qint64 value, int width);

/// A text as the database compares it: without its blanks at the end.
QString comparedForm(const QString& text);

/// The form in which settings and imported texts are stored: "´" for each apostrophe.
QString storedForm(QString text);

} // namespace torvi::text
