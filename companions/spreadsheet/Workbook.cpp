/*
 * Streams rows into an xlsx draft in a scratch folder, and puts the result at the requested path
 * only on saving, converted first when another format is wanted. Headings come first, then rows,
 * then one save: with constant memory the library cannot go back to an earlier row, so the row
 * counter only grows. Column widths are gathered with the rows and applied at the end. Saving
 * gives the book up, so nothing can be added afterwards.
 */
#include "spreadsheet/Workbook.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Texts.h"

#include <xlsxwriter.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace torvi {
namespace {

constexpr char draftName[] = "sheet.xlsx";
constexpr qsizetype longestText = 32'767;
constexpr qsizetype widestColumn = 60;
// Spreadsheets keep 15 significant digits, so writeCell writes a longer whole number as text
// rather than lose its last ones.
constexpr qint64 largestExactNumber = 999'999'999'999'999;
/// Spreadsheet programs disagree about the days before this one.
const QDate firstDay(1900, 3, 1);

double dayNumber(QDate date)
{
    // Counting from this day makes 1 March 1900 day 61, as in spreadsheets, which count a 29
    // February 1900 that never existed.
    return static_cast<double>(QDate(1899, 12, 30).daysTo(date));
}

double dayFraction(QTime time)
{
    // Noon is 43,200,000 ms, hence 0.5.
    return time.msecsSinceStartOfDay() / 86'400'000.0;
}

constexpr char sheetName[] = "Dati";

/// When the library fails to write the book, a full disk say, it leaves the sheet's scratch file open, and
/// that file, deleted already, would keep the disk full until the host exits.
lxw_error closeBook(lxw_workbook* book)
{
    const lxw_worksheet* sheet = workbook_get_worksheet_by_name(book, sheetName);
    // Taken before the close, which frees the sheet.
    const int descriptor = sheet && sheet->optimize_tmpfile ? ::fileno(sheet->optimize_tmpfile) : -1;
    struct stat scratch = {}, after = {};
    const bool known = descriptor >= 0 && ::fstat(descriptor, &scratch) == 0;
    const lxw_error outcome = workbook_close(book);
    // After a good close the number may already belong to another file of the process, so it is
    // closed only if device and inode are still those of the scratch file.
    if (known && ::fstat(descriptor, &after) == 0 && after.st_dev == scratch.st_dev &&
        after.st_ino == scratch.st_ino)
        ::close(descriptor);
    return outcome;
}

lxw_workbook* newBook(const files::ScratchFolder& scratch)
{
    QByteArray folder = QFile::encodeName(scratch.path());
    lxw_workbook_options options{.constant_memory = LXW_TRUE, .tmpdir = folder.data()};
    return workbook_new_opt(QFile::encodeName(scratch.path(draftName)), &options);
}

} // namespace

// The scratch folder is declared before the book, so the book is closed first on destruction,
// while its folder still exists. The book owns the sheet and the formats.
Workbook::Workbook(const QString& path, SheetFormat format)
    : path_(path), format_(format), scratch_(path),
      book_(newBook(scratch_), [](lxw_workbook* book) { closeBook(book); })
{
    if (TFile::IsInUse(path))
        throw Error(text::format("File %s aperto in un'altra sessione", path));
    if (!book_ || !(sheet_ = workbook_add_worksheet(book_.get(), sheetName)))
        files::failWriting(path);
    date_ = numberFormat("dd/mm/yyyy");
    time_ = numberFormat("hh:mm:ss");
    timestamp_ = numberFormat("dd/mm/yyyy hh:mm:ss");
}

lxw_format* Workbook::numberFormat(const char* pattern)
{
    lxw_format* format = workbook_add_format(book_.get());
    format_set_num_format(format, pattern);
    return format;
}

void Workbook::addHeadings(const QStringList& names)
{
    lxw_format* bold = workbook_add_format(book_.get());
    format_set_bold(bold);
    writeRow({names.begin(), names.end()}, bold);
    // writeRow has already moved to the next row, so the freeze falls just below the headings.
    worksheet_freeze_panes(sheet_, row_, 0);
}

void Workbook::addRow(const db::Values& values)
{
    writeRow(values, nullptr);
}

void Workbook::writeRow(const db::Values& values, lxw_format* textFormat)
{
    const int columnLimit = format_ == SheetFormat::Xls ? 256 : LXW_COL_MAX;
    if (row_ >= sheetRowLimit(format_) || std::ssize(values) > columnLimit)
        throw Error(text::format("Un file %s può contenere al massimo %s righe e %s colonne",
                                 sheetExtension(format_), text::grouped(sheetRowLimit(format_), 0),
                                 text::grouped(columnLimit, 0)));
    // Rows may differ in length; a new column starts at width 0.
    widths_.resize(std::max(widths_.size(), values.size()));
    for (int column = 0; column < std::ssize(values); ++column) {
        widths_[column] = std::max(widths_[column], values[column].text().size());
        // Success does not clear errno, so an old value would make check report a failure that
        // never happened.
        errno = 0;
        check(writeCell(column, values[column], textFormat));
    }
    ++row_;
}

int Workbook::writeCell(int column, const db::Value& value, lxw_format* textFormat)
{
    const auto number = [&](double content, lxw_format* format = nullptr) {
        return worksheet_write_number(sheet_, row_, column, content, format);
    };
    const auto* whole = value.as<qint64>();
    if (value.isFractional() || (whole && *whole >= -largestExactNumber && *whole <= largestExactNumber))
        return number(value.number());
    // An earlier date falls through to the text at the end, as does an earlier timestamp.
    if (const auto* date = value.as<QDate>(); date && *date >= firstDay)
        return number(dayNumber(*date), date_);
    if (const auto* time = value.as<QTime>())
        return number(dayFraction(*time), time_);
    // 15 January 2026 at 18:00 becomes 46037.75.
    if (const auto* stamp = value.as<QDateTime>(); stamp && stamp->date() >= firstDay)
        return number(dayNumber(stamp->date()) + dayFraction(stamp->time()), timestamp_);
    // Cut after the line breaks are replaced, because the library refuses a longer text.
    const QString content = RimpiazzaACapo(value.text(), "\n", false).left(longestText);
    return worksheet_write_string(sheet_, row_, column, content.toUtf8(), textFormat);
}

void Workbook::check(int outcome) const
{
    // The library does not look at the result of its own writes: only errno tells of a full disk.
    if (errno == ENOSPC || errno == EDQUOT || errno == EFBIG || errno == EIO)
        files::failWriting(path_);
    if (outcome != LXW_NO_ERROR)
        throw Error(text::format("Impossibile scrivere il file \"%s\": %s", path_,
                                 lxw_strerror(static_cast<lxw_error>(outcome))));
}

void Workbook::save()
{
    // A longest text of 10 characters gives width 13, and one of 58 gives 60.
    for (int column = 0; column < std::ssize(widths_); ++column)
        worksheet_set_column(sheet_, column, column, std::min(widths_[column] + 3, widestColumn), nullptr);
    errno = 0;
    // Released first, so that the destructor does not close the book again if check throws.
    check(closeBook(book_.release()));
    if (format_ == SheetFormat::Xlsx)
        scratch_.publish(draftName);
    else
        convertSpreadsheet(scratch_.path(draftName), path_, format_);
}

} // namespace torvi
