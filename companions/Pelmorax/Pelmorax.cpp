// Writes the rows of a select as a spreadsheet. Texts are Windows-1252. The result is the number of rows, or
// -1 after the operator has been told what went wrong.

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/firebird/Transaction.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Messages.h"
#include "session/location/AdministratorPassword.h"
#include "session/location/DatabaseLocation.h"
#include "spreadsheet/Workbook.h"

namespace torvi {
namespace {

// Text that is not an existing file here is handed over whole as the database to open, with the
// administrator password. An existing file is opened through its folder and name instead.
void connect(db::Connection& connection, const QString& database)
{
    // A file may belong to a server, which the dati.ini beside it names.
    if (!TFile::Exists(database))
        connection.open({.database = database, .password = administratorPassword()});
    else if (!ApriDatabase(connection, files::folderOf(database), files::nameOf(database)))
        throw Error("Errore apertura archivio");
}

// Takes over the statement and returns the number of data rows, without the headings.
int writeRows(db::Statement rows, Workbook& book)
{
    constexpr int rowsBetweenRepaints = 5000;
    QStringList names;
    for (const db::Field& field : rows.fields())
        names << field.name;
    book.addHeadings(names);

    int count = 0;
    // One buffer, sized to the number of fields, is filled again for each row, so a row has to be
    // added to the book before the next is read.
    for (db::Values values(names.size()); rows.next(values);) {
        book.addRow(values);
        // Lets the windows repaint after rows 5000, 10000 and so on, since the whole export runs
        // in this loop.
        if (++count % rowsBetweenRepaints == 0)
            ui::keepPainting();
    }
    return count;
}

// Opens the database, writes the rows, and saves the book only when all of them have been added.
// The connection is declared before the transaction and so outlives it.
std::int32_t exportAs(SheetFormat format, const char* sql, const char* database, const char* folder,
                      const char* name, const char* preset)
{
    using text::fromWindows1252;
    int count = 0;
    const bool done = ui::guarded([&] {
        db::Connection connection;
        connect(connection, fromWindows1252(database));
        db::Transaction transaction(connection);
        Workbook book(files::join(fromWindows1252(folder), fromWindows1252(name)), format);
        count = writeRows(transaction.select(fromWindows1252(sql)), book);
        book.save();
        // Reached only after the save has succeeded. The preset is not opened; its name only
        // appears in the message.
        if (const QString unmerged = fromWindows1252(preset); !unmerged.isEmpty())
            ui::inform(text::format(
                "I dati sono stati scritti in un foglio nuovo, senza il contenuto di \"%s\"", unmerged));
    });
    // The count may already be above zero when a later step such as the save fails, so success is
    // judged by done. A select without rows gives 0, not -1.
    return done ? count : -1;
}

} // namespace
} // namespace torvi

extern "C" {

// Differs from ExportXlsXAnsi only in the format it passes on.
std::int32_t ExportXlsAnsi(const char* sql, const char* database, const char* folder, const char* name,
                           const char* preset)
{
    return torvi::exportAs(torvi::SheetFormat::Xls, sql, database, folder, name, preset);
}

std::int32_t ExportXlsXAnsi(const char* sql, const char* database, const char* folder, const char* name,
                            const char* preset)
{
    return torvi::exportAs(torvi::SheetFormat::Xlsx, sql, database, folder, name, preset);
}
}
