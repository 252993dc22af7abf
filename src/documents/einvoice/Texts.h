#pragma once

#include <QStringList>

#include <vector>

namespace torvi {

struct TTagMail {
    QString Tag, Valore;
};
using TArrayTagMail = std::vector<TTagMail>;

namespace fte {

/// The longest description of an invoice line.
constexpr int widestLine = 1000;

/// Lines of at most the width, or `widestLine`, broken before a word and at every kind of line break.
QStringList DividiTesto(const QString& text, int width);

/// Replaces the tags one after the other, so a later one acts on the earlier values too. Case counts.
QString InterpretaTag(QString text, const TArrayTagMail& tags);
/// Fills <DATADOC> and <NUMERODOC>, and throws when an angle bracket is left.
QString InterpretaTagInvioDoc(const QString& text, const QString& date, const QString& number);

} // namespace fte
} // namespace torvi
