#pragma once

#include <QStringList>

namespace torvi::files {

/// A Windows ini file. Names are found without regard to case; keys with blanks and values with backslashes
/// stay as written, and so does every line that is not changed. A missing file is empty.
class IniFile {
public:
    explicit IniFile(QString path);

    QStringList sections() const;
    QString value(const QString& section, const QString& key, const QString& fallback = {}) const;
    /// Writes the file at once, or throws.
    void setValue(const QString& section, const QString& key, const QString& value);

private:
    struct Place {
        qsizetype line = -1;       ///< Of the key.
        qsizetype sectionEnd = -1; ///< After the last line of the section that is not blank.
    };
    void load();
    Place find(const QString& section, const QString& key) const;

    QString path_;
    QStringList lines_;
};

} // namespace torvi::files
