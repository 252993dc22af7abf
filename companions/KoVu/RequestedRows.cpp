/*
 * Runs the queries of a print request and feeds their rows to a report composer. The request
 * either brings its own select or names a table of headers and a table of rows, which are then
 * joined through the primary key of the headers. All reading goes through one transaction that
 * starts with the object, so compose can be called again for another design.
 */
#include "RequestedRows.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "session/windows/Progress.h"

#include <QApplication>

namespace torvi::kovu {
namespace {

constexpr int readOnly = 1 << 8;
constexpr int rowsPerReport = 1000;

/// A long list tells how far it has got, over the window that asked for it.
void addRows(report::Composer& composer, db::Statement& rows)
{
    std::optional<ui::Busy> busy;
    std::unique_ptr<TFrameDialog> progress;
    QWidget* window = QApplication::activeWindow();
    // Counting from 1 makes the first message appear at row 1000, so shorter lists show none. With
    // headers the count restarts for each header. Without an active window rows are added
    // silently.
    for (int count = 1; rows.next(); ++count) {
        composer.add(rows);
        if (count % rowsPerReport != 0 || !window)
            continue;
        const QString message = text::format("Preparazione della stampa: %s righe", text::grouped(count, 0));
        if (!progress) {
            busy.emplace(window);
            progress = CreaFrameDialog(window, message, false);
        }
        progress->ImpostaTesto(message);
    }
}

} // namespace

RequestedRows::RequestedRows(db::Connection& company, const PrintRequest& request)
    : request_(request), transaction_(company, db::mask::noWait | readOnly)
{
    transaction_.start();
}

report::Document RequestedRows::compose(const report::Design& design)
{
    report::Composer composer(design);
    if (request_.SQLStampa.isEmpty()) {
        addHeadersAndRows(composer);
    } else {
        db::Statement rows = transaction_.select(request_.SQLStampa);
        addRows(composer, rows);
    }
    return composer.finish(request_.TitoloStampa);
}

void RequestedRows::addHeadersAndRows(report::Composer& composer)
{
    // Keeps the where clause valid when the header table has no primary key; each header then gets
    // all the rows. With a key column ID the clause becomes 1 = 1 and ID = :ID, apart from
    // quoting. The row table must therefore use the same column names as the header's key.
    QStringList links = {"1 = 1"};
    for (const QString& column : db::catalogue::primaryKey(transaction_, request_.TabellaTestate.toUpper()))
        links << db::quotedExactName(column) + " = :" + column;
    db::Statement rows(transaction_, "select * from " + db::quotedName(request_.TabellaRighe) + " where " +
                                         links.join(" and ") + orderOf(request_.TabellaRighe));
    for (const db::Record& header : transaction_.select(
             "select * from " + db::quotedName(request_.TabellaTestate) + orderOf(request_.TabellaTestate))) {
        composer.beginPage(header);
        // The one statement is opened again for each header, whose fields supply the parameters by
        // name. The page has to begin first, so that the rows fall under their own header.
        addRows(composer, rows.open(header.asParams()));
    }
}

QString RequestedRows::orderOf(const QString& table)
{
    QStringList key = db::catalogue::primaryKey(transaction_, table.toUpper());
    std::ranges::transform(key, key.begin(), db::quotedExactName);
    // Without a primary key there is no order by, and the server decides the order.
    return key.isEmpty() ? QString() : " order by " + key.join(", ");
}

} // namespace torvi::kovu
