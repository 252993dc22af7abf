/*
 * Copies an answer into a table, either a new one in the same database or a file on disk. The
 * database route checks the name, makes room for it, creates the table and fills it in a
 * transaction of its own, reporting problems on screen and returning false. The file route shows
 * no messages: it returns the path it wrote and lets errors reach the caller. In both, the columns
 * come from the fields of the data.
 */
#include "query/export/TableExport.h"

#include "platform/files/Draft.h"
#include "platform/files/Files.h"
#include "platform/firebird/Sql.h"
#include "platform/tables/DBaseFile.h"
#include "platform/tables/TableFile.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "query/engine/AnswerTable.h"
#include "session/helpers/Database.h"

namespace torvi::query {
namespace {

bool makeRoomFor(db::Transaction& transaction, const QString& table)
{
    if (!EsisteTabella(table, transaction))
        return true;
    // Only tables whose name starts with "TMP" may be replaced, and then after a confirmation. The
    // comparison is case-sensitive, so the name must already be in capitals, as
    // CreaCopiaTabellaExportFDB makes it.
    if (!table.startsWith(u"TMP")) {
        ui::warn(
            "La tabella esiste già: impossibile procedere.\r\rAssegnare un altro nome (si consigliano nomi che iniziano con \"TMP\")");
        return false;
    }
    if (!ui::confirm(
            "La tabella esiste già.\rEssendo che il nome inizia con \"TMP\", può essere sovrascritta: procedo con sovrascrittura?",
            ui::Message::Kind::Warning))
        return false;
    try {
        dropTable(transaction, table);
        return true;
    } catch (const Error& error) {
        ui::showError("Fallita eliminazione tabella:\r" + messageOf(error));
        return false;
    }
}

void insertAnswer(db::Transaction& transaction, const QString& table, AnswerSet& answer)
{
    // No columns are listed, so values go in by position: the table must have the fields of the
    // answer in the same order.
    const QString insert = "INSERT INTO " + db::quotedName(table) + u'\n';
    if (!answer.hasComputedColumns()) {
        // The server copies the rows itself; none of them passes through this program.
        transaction.execute(insert + answer.statement().join(u'\n'));
        return;
    }
    // The statement does not give the computed columns.
    db::Params values;
    // One named parameter for each field: three fields give "VALUES (:V0, :V1, :V2)".
    QStringList placeholders;
    for (int field = 0; field < answer.fieldCount(); ++field) {
        values.push_back({u'V' + QString::number(field), {}});
        placeholders << u':' + values.back().name;
    }
    db::Statement insertRow(transaction, insert + "VALUES (" + placeholders.join(", ") + u')');
    // Slower than the copy on the server, but the rows read here include the computed columns.
    for (const auto rows = answer.reread(); !rows->eof(); rows->next()) {
        for (int field = 0; field < answer.fieldCount(); ++field)
            values[field].value = rows->value(field);
        insertRow.execute(values);
    }
}

bool fill(db::Transaction& transaction, const QString& table, AnswerSet& answer)
{
    try {
        insertAnswer(transaction, table, answer);
        // Inside the try, so that a failed commit is cleaned up like a failed insert.
        transaction.commit();
        return true;
    } catch (const Error& error) {
        transaction.rollback();
        saveFailedStatement(error, "queryib.sql");
        ui::show({ui::Message::Kind::Error,
                  "E' avvenuto un errore durante l'esportazione",
                  {ui::Answer::Ok, ui::Answer::Cancel}});
    }
    // The table was created before this function was called, so after a failure it is removed
    // instead of being left empty. An error here passes to the caller, which reports it.
    dropTable(transaction, table);
    return false;
}

void writeTableFile(const QString& path, db::Dataset& rows)
{
    // A copy, because the column types are adapted for the file: timestamps become dates and blobs
    // become memos, while the rows keep their own types.
    db::Fields fields = rows.fields();
    for (db::Field& field : fields) {
        if (field.type == db::FieldType::Timestamp)
            field.type = db::FieldType::Date;
        else if (field.type == db::FieldType::Blob)
            field.type = db::FieldType::Memo;
    }
    // A table that another program has open is not replaced under it; held until the new one takes its place.
    db::TableFile old(files::folderOf(path), files::nameOf(path));
    if (old.exists()) {
        old.Exclusive = true;
        old.open();
    }
    // Made out of sight, so that a failure, a full disk say, leaves the old table and takes its space back.
    const files::ScratchFolder scratch(path);
    const QString name = "table.DB";
    db::TableFile table(scratch.path(), name);
    table.createTable(fields);
    table.appendEvery(rows);
    // Comes after the last row, so the destination changes only once the new table is complete.
    scratch.publish(name);
}

} // namespace

bool CreaCopiaTabellaExportFDB(AnswerSet& answer, const QString& name)
{
    // " tmp_clienti " becomes "TMP_CLIENTI", which also lets makeRoomFor recognise the prefix.
    const QString table = name.trimmed().toUpper();
    if (!db::isPlainIdentifier(table)) {
        ui::warn(text::format(
            "\"%s\" non è un nome di tabella valido: usare una lettera seguita da lettere, cifre o \"_\" (al massimo 31 caratteri)",
            name));
        return false;
    }
    // Separate from the answer's transaction, so that the commit or rollback in fill() does not
    // end the one the answer is using.
    db::Transaction transaction(answer.transaction().connection());
    if (!makeRoomFor(transaction, table))
        return false;
    try {
        createTable(transaction, table, answer.fields());
        // fill() has already told the operator, so nothing more is shown.
        if (!fill(transaction, table, answer))
            return false;
    } catch (const Error& error) {
        ui::showError("Operazione fallita:\r" + messageOf(error));
        return false;
    }
    ui::inform("Export su tabella in formato interbase terminato");
    return true;
}

QString CreaCopiaTabellaExport(db::Dataset& rows, TableFormat format, const QString& name,
                               const QString& folder)
{
    const bool dBase = format == TableFormat::DBF;
    const QString path = files::join(folder, files::withExtension(name, dBase ? ".DBF" : ".DB"));
    // Takes the folder from the full path, so that a subfolder within the name is created as well.
    files::makeFolders(files::folderOf(path));
    if (dBase)
        db::writeDBaseFile(path, rows);
    else
        writeTableFile(path, rows);
    // The caller needs this path, as its extension comes from the format and may differ from the
    // name passed in.
    return path;
}

} // namespace torvi::query
