/*
 * Completes a date by the length of its text: at 2, 5 or 8 characters the day, the month or the
 * short year has just been filled. A key press may drop a surplus slash, and the key release,
 * which finds the character already inserted, starts the completion. A good part is rewritten with
 * setText; a bad one is left selected, so that the next character replaces it.
 */
#include "session/windows/EditData.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Texts.h"

#include <QKeyEvent>

#include <algorithm>

namespace torvi {
namespace {

constexpr int dayStart = 0;
constexpr int monthStart = 3;
constexpr int yearStart = 6;

} // namespace

TEditData::TEditData(QWidget* parent) : QLineEdit(parent)
{
    setPlaceholderText("gg/mm/aaaa");
    // A date always has ten characters, and a squeezed window must not cut them.
    setFixedWidth(std::max(fontMetrics().horizontalAdvance("gg/mm/aaaa"),
                           fontMetrics().horizontalAdvance("00/00/0000")) +
                  24);
}

void TEditData::keyPressEvent(QKeyEvent* event)
{
    // An operator who types the slashes too would double the one just added.
    if (event->text() != u"/" || hasSelectedText() || !text().first(cursorPosition()).endsWith(u'/'))
        QLineEdit::keyPressEvent(event);
}

void TEditData::keyReleaseEvent(QKeyEvent* event)
{
    QLineEdit::keyReleaseEvent(event);
    constexpr int correctingKeys[] = {Qt::Key_Cancel, Qt::Key_Backspace, Qt::Key_Left, Qt::Key_Right,
                                      Qt::Key_Delete};
    // Without this exception, Backspace on "05/" would leave "05", and its release would put the
    // slash straight back.
    if (std::ranges::count(correctingKeys, event->key()) == 0)
        complete();
}

void TEditData::complete()
{
    switch (text().size()) {
    case dayStart + 2:
        return completeNumber(dayStart, 31);
    case monthStart + 2:
        return completeNumber(monthStart, 12);
    case yearStart + 2:
        return completeYear();
    }
}

void TEditData::completeNumber(int start, int highest)
{
    // Dropping the non-digits lets a short number closed by a slash pass: "5/" gives 5 and becomes
    // "05/". Text without digits gives 0 and is refused like 32.
    const int number = text().sliced(start).removeIf(std::not_fn(IsCifra)).toInt();
    if (number < 1 || number > highest)
        setSelection(start, 2);
    else
        setText(text().first(start) + text::zeroFilled(number, 2) + u'/');
}

void TEditData::completeYear()
{
    const QString typed = text().sliced(yearStart);
    // Checked before toInt, since a slash here is an error and does not shorten the year.
    if (!std::ranges::all_of(typed, IsCifra))
        setSelection(yearStart, 2);
    else if (typed != u"19" && typed != u"20") // those begin a four-digit year
        setText(text().first(yearStart) + QString::number(text::fullYear(typed.toInt())));
}

} // namespace torvi
