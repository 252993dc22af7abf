/*
 * Cuts a text into lines, scanning from a position that the caller moves on by the consumed count.
 * Both extracting functions share scanLine and differ in how they report the end.
 */
#include "session/helpers/LineBreaking.h"

namespace torvi {
namespace {

// Outside the text this gives a null character, which the scan takes as the end.
QChar at(QStringView text, int position)
{
    return position >= 0 && position < text.size() ? text[position] : QChar();
}

bool isInWord(QChar character)
{
    return !character.isNull() && character != u'\r' && character != u' ';
}

struct Scan {
    ExtractedLine line;
    bool reachedEnd = false;
};

Scan scanLine(QStringView text, int start, int width)
{
    QString line;
    const auto placed = [&] { return static_cast<int>(line.size()); };
    const auto ahead = [&] { return at(text, start + placed()); };
    do {
        if (isInWord(ahead()))
            line += ahead();
        // Tested before the width, so a last line that exactly fills the width still reports the
        // end.
        if (ahead().isNull())
            return {{line, placed()}, true};
        if (ahead() == u'\r')
            return {{line, placed() + 2}};
        if (ahead() == u' ') {
            // With "ab cde" and width 5, 2 + 3 >= 5 breaks after "ab" and consumes 3, the blank
            // included. With width 6 the word fits.
            if (placed() + LunghezzaParola(text, start + placed() + 1, width) >= width)
                return {{line, placed() + 1}};
            line += u' ';
        }
    } while (placed() < width);
    return {{line, placed()}};
}

} // namespace

ExtractedLine EstraiRiga(QStringView Testo, int Posizione, int Larghezza)
{
    return scanLine(Testo, Posizione, Larghezza).line;
}

ExtractedLine EstraiRigaSegnaFine(QStringView Testo, int Posizione, int Larghezza)
{
    const Scan scan = scanLine(Testo, Posizione, Larghezza);
    return {scan.line.text, scan.reachedEnd ? endOfTextMark : scan.line.consumed};
}

int LunghezzaParola(QStringView Testo, int Posizione, int Massimo)
{
    int length = 0;
    while (length < Massimo && isInWord(at(Testo, Posizione + length)))
        ++length;
    return length;
}

} // namespace torvi
