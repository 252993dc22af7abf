#pragma once

#include <QString>

#include <vector>

namespace torvi::report {

/// A part of a project text: "[Name]", then lines of "Key=Value". A section whose next line is "{" lies
/// inside the one before it, until its "}". Names are found whatever their case, and what is missing is
/// empty.
struct Section {
    /// The sections of the text, as children of a nameless one. Throws when the braces do not match.
    static Section parse(const QString& text);

    const Section& child(const QString& name) const;
    std::vector<const Section*> childrenNamed(const QString& name) const;

    QString value(const QString& key, const QString& fallback = {}) const;
    /// Throws when the value is not a number.
    double number(const QString& key, double fallback = 0) const;
    /// Projects give lengths in thousandths of a millimetre.
    double millimetres(const QString& key, double fallback = 0) const
    {
        return number(key, fallback * 1000) / 1000;
    }
    bool isOn(const QString& key, bool fallback = false) const;

    QString name;
    std::vector<std::pair<QString, QString>> entries; ///< In order, cut at the first '='.
    std::vector<Section> children;
};

} // namespace torvi::report
