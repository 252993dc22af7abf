#pragma once

#include <QString>

/// Cutting a text, whose line breaks are CR LF, into lines of a given width.
namespace torvi {

struct ExtractedLine {
    QString text;
    int consumed = 0; ///< What to add to the position to reach the next line.
};

/// The line that starts at the position, from 0. It ends before a word that would not fit; a word longer than
/// the line is cut.
ExtractedLine EstraiRiga(QStringView Testo, int Posizione, int Larghezza);

constexpr int endOfTextMark = 1025;
/// As `EstraiRiga`, but the last line consumes `endOfTextMark`.
ExtractedLine EstraiRigaSegnaFine(QStringView Testo, int Posizione, int Larghezza);

int LunghezzaParola(QStringView Testo, int Posizione, int Massimo);

} // namespace torvi
