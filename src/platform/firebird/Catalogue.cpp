/*
 * Reads the structure of a database from Firebird's system tables, and creates a table that is
 * missing. The queries run in the caller's transaction and so show what that transaction can see.
 * `createdMissingTable` takes a connection instead, because it has to commit its work and, after a
 * failure, look again in new transactions. Names go to the system tables as parameters, but stand
 * in the SQL text where a table itself is created or selected from.
 */
#include "platform/firebird/Catalogue.h"

#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"

#include <QDeadlineTimer>
#include <QThread>

#include <exception>

namespace torvi::db::catalogue {

bool hasTable(Transaction& transaction, const QString& name)
{
    return transaction.first("select 1 from RDB$RELATIONS where RDB$RELATION_NAME = :name", {{"name", name}})
        .has_value();
}

bool createdMissingTable(Connection& connection, const QString& name, const QString& definition)
{
    Transaction transaction(connection);
    if (hasTable(transaction, name))
        return false;
    std::exception_ptr failure;
    try {
        transaction.execute(text::format("create table %s (%s)", name, definition));
        transaction.commit();
        return true;
    } catch (const DatabaseError&) {
        // Kept for the end of the wait: if the table never appears, the creation failed for a
        // reason of its own, and the caller gets this first error.
        failure = std::current_exception();
        // Ends the failed attempt before the wait, so that none of its locks last through it.
        transaction.rollback();
    }
    // Another connection is creating it at the same moment, and the table is there for us only once that
    // one has committed: a caller that went on at once would meet an unknown table.
    constexpr int patienceMs = 10'000, pauseMs = 20;
    // The pause comes after `look` has ended, so no transaction stays open meanwhile. With 20 ms
    // between them, there are at most about 500 looks.
    for (const QDeadlineTimer deadline(patienceMs); !deadline.hasExpired(); QThread::msleep(pauseMs)) {
        Transaction look(connection);
        if (hasTable(look, name))
            return true;
    }
    std::rethrow_exception(failure);
}

bool hasColumn(Transaction& transaction, const QString& table, const QString& column)
{
    return transaction
        .first(
            "select 1 from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :table and RDB$FIELD_NAME = :column",
            {{"table", table}, {"column", column}})
        .has_value();
}

bool hasGenerator(Transaction& transaction, const QString& name)
{
    return transaction
        .first("select 1 from RDB$GENERATORS where RDB$GENERATOR_NAME = :name", {{"name", name}})
        .has_value();
}

bool hasProcedure(Transaction& transaction, const QString& name)
{
    return transaction
        .first("select 1 from RDB$PROCEDURES where RDB$PROCEDURE_NAME = :name", {{"name", name}})
        .has_value();
}

QStringList tables(Transaction& transaction)
{
    // A missing flag counts as 0, which marks what users have created. Views are stored among the
    // relations too.
    return transaction.texts(
        "select RDB$RELATION_NAME from RDB$RELATIONS where coalesce(RDB$SYSTEM_FLAG, 0) = 0 order by 1");
}

Fields fieldsOf(Transaction& transaction, const QString& table)
{
    // A table's name cannot be a parameter, hence the quoting.
    return Statement(transaction, "select * from " + quotedName(table)).fields();
}

QStringList primaryKey(Transaction& transaction, const QString& table)
{
    // The constraint names the index that enforces it, and the segments of that index are the
    // key's columns.
    return transaction.texts("select S.RDB$FIELD_NAME from RDB$RELATION_CONSTRAINTS C "
                             "join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = C.RDB$INDEX_NAME "
                             "where C.RDB$RELATION_NAME = :table and C.RDB$CONSTRAINT_TYPE = 'PRIMARY KEY' "
                             "order by S.RDB$FIELD_POSITION",
                             {{"table", table}});
}

std::vector<Index> indexes(Transaction& transaction, const QString& table)
{
    std::vector<Index> result;
    for (const Record& segment :
         transaction.select("select I.RDB$INDEX_NAME, S.RDB$FIELD_NAME from RDB$INDICES I "
                            "join RDB$INDEX_SEGMENTS S on S.RDB$INDEX_NAME = I.RDB$INDEX_NAME "
                            "where I.RDB$RELATION_NAME = :table "
                            "order by I.RDB$INDEX_ID, S.RDB$FIELD_POSITION",
                            {{"table", table}})) {
        // There is one row for each column of an index, so a change of name starts the next index:
        // (X, A), (X, B), (Y, C) give X with A and B, then Y with C. This relies on the sort by
        // index, which keeps its rows together.
        if (result.empty() || result.back().name != segment.text(0))
            result.push_back({.name = segment.text(0)});
        result.back().fields << segment.text(1);
    }
    return result;
}

ProcedureParameters procedureParameters(Transaction& transaction, const QString& procedure)
{
    ProcedureParameters result;
    // Type 0 is an input and the rest are outputs. The sort by number keeps each list in the
    // declared order, and an unknown procedure gives two empty lists.
    for (const Record& parameter :
         transaction.select("select RDB$PARAMETER_NAME, RDB$PARAMETER_TYPE from RDB$PROCEDURE_PARAMETERS "
                            "where RDB$PROCEDURE_NAME = :name order by RDB$PARAMETER_NUMBER",
                            {{"name", procedure}}))
        (parameter.integer(1) == 0 ? result.inputs : result.outputs) << parameter.text(0);
    return result;
}

} // namespace torvi::db::catalogue
