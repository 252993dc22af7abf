/*
 * Creates, fills and drops tables of the database, committing after each step. storeAnswer joins
 * the steps: it reads the fields from the statement, drops the old table, creates the new one and
 * inserts the rows. Since earlier steps are already committed, a failed insert cannot be rolled
 * back as a whole, and the new table is dropped instead.
 */
#include "query/engine/AnswerTable.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"

namespace torvi::query {
namespace {

QString columnType(const db::Field& field)
{
    using enum db::FieldType;
    switch (field.type) {
    case Text:
        // A varchar needs a length of at least 1, so a size of 0 becomes varchar(1).
        return text::format("varchar(%d)", std::max(field.size, 1));
    case SmallInt:
        return "smallint";
    case Integer:
    case AutoIncrement:
        return "integer";
    case BigInt:
        return "bigint";
    case Float:
        return "double precision";
    case Decimal:
        return text::format("numeric(18, %d)", field.scale);
    case Date:
        return "date";
    case Time:
        return "time";
    case Timestamp:
        return "timestamp";
    case Boolean:
        return "boolean";
    case Memo:
        return "blob sub_type text";
    case Blob:
        break;
    }
    return "blob";
}

// The commit also covers whatever the caller did earlier in this transaction, and a failure rolls
// that back too.
void commitAlone(db::Transaction& transaction, const QString& sql)
{
    try {
        transaction.execute(sql);
        transaction.commit();
    } catch (...) {
        transaction.rollback();
        throw;
    }
}

} // namespace

void createTable(db::Transaction& transaction, const QString& name, const db::Fields& fields)
{
    QStringList columns;
    for (const db::Field& field : fields)
        columns << db::quotedExactName(field.name) + u' ' + columnType(field);
    commitAlone(transaction, "create table " + db::quotedName(name) + " (" + columns.join(", ") + u')');
}

void dropTable(db::Transaction& transaction, const QString& name)
{
    const QString quoted = db::quotedName(name);
    // The bare name is cut out of the quoted one, first and last character removed, so that the
    // lookup and the drop mean the same table.
    if (!db::catalogue::hasTable(transaction, quoted.sliced(1).chopped(1)))
        return;
    // Ends this transaction's own use of the table, for which the waiting one would otherwise be
    // held up.
    transaction.commit();
    // A connection that has merely used the table lets go of it only for a transaction that waits.
    db::Transaction waiting(transaction.connection(), db::mask::serverDefault);
    commitAlone(waiting, "drop table " + quoted);
}

void storeAnswer(db::Transaction& transaction, const QString& name, const QStringList& statement)
{
    const QString select = statement.join(u'\n');
    // A statement that the server refuses throws here, while the old table still exists. The
    // temporary Statement is gone before the drop.
    const db::Fields fields = db::Statement(transaction, select).fields();
    dropTable(transaction, name);
    createTable(transaction, name, fields);
    try {
        commitAlone(transaction, "INSERT INTO " + db::quotedName(name) + u'\n' + select);
    } catch (const Error&) {
        // The rollback in commitAlone undoes only the insert, as the creation was committed
        // before.
        dropTable(transaction, name);
        throw;
    }
}

} // namespace torvi::query
