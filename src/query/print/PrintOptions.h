#pragma once

#include <QString>

namespace torvi::query {

enum class PrintKind {
    None = -1,
    Advanced = 0,   ///< A list project over the records themselves.
    Simple = 1,     ///< A one-column list project over lines of text.
    SimpleFast = 2, ///< A template over the same lines.
};

/// What the print dialog remembers for a company, in the user's vantile.ini.
struct PrintOptions {
    static PrintOptions load(const QString& company);
    /// Throws when the file cannot be written.
    void save(const QString& company) const;

    /// 50 when what was typed is no number.
    int linesPerPage() const;

    QString RigheStampaQuery = "50";
    QString ReportQuery; ///< Without folder and extension.
    QString NoteStampaDefault;
    bool StampaMemoEstesi = false;
    PrintKind TipoStampa = PrintKind::Advanced;
    bool landscape = false;
};

} // namespace torvi::query
