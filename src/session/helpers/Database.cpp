/*
 * Looks up tables and generators, counts the rows of a select, sets up transactions and writes
 * statement texts. The counts all run through serverCount; the Sicuro pair differs in what it
 * makes of an unusable answer. Functions that take a transaction work inside the caller's and see
 * its uncommitted work, while those that take a connection make a transaction of their own.
 */
#include "session/helpers/Database.h"

#include "platform/files/Files.h"
#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"

namespace torvi {
namespace {

// The select becomes a derived table, so it must not end in a semicolon and its columns need
// distinct names. The line breaks around it keep a closing "--" comment from swallowing the
// parenthesis.
db::Value serverCount(const QStringList& sql, db::Transaction& transaction, const db::Params& params)
{
    return transaction.scalar("SELECT COUNT(*) AS TOT FROM (\n" + sql.join(u'\n') + "\n)", params);
}

/// One line for each field, from a pattern whose every %s is the field's name.
QStringList fieldLines(const db::Fields& fields, const QString& pattern)
{
    // The name is passed twice for patterns such as "%s=:%s", which turns ID into "ID=:ID". The
    // last field is told by its address and gets no comma; with no fields the list stays empty.
    QStringList lines;
    for (const db::Field& field : fields)
        lines << text::format(pattern, field.name, field.name) + (&field == &fields.back() ? "" : ",");
    return lines;
}

} // namespace

bool EsisteTabella(const QString& Nome, db::Transaction& Transazione)
{
    return db::catalogue::hasTable(Transazione, Nome);
}

bool EsisteTabellaInDatabase(const QString& Nome, db::Connection& Database)
{
    // A table that another transaction has created but not committed is not found from here.
    db::Transaction transaction(Database, db::mask::serverDefault);
    return EsisteTabella(Nome, transaction);
}

bool EsisteGeneratore(const QString& Nome, db::Transaction& Transazione)
{
    return db::catalogue::hasGenerator(Transazione, Nome);
}

int ContaRecordSQL(const QStringList& SQL, db::Transaction& Transazione, const db::Params& params)
{
    return serverCount(SQL, Transazione, params).integer();
}

int ContaRecord(const db::Statement& Statement)
{
    return ContaRecordSQL({Statement.sql()}, Statement.transaction(), Statement.boundValues());
}

int ContaRecordSQLSicuro(const QStringList& SQL, db::Transaction& Transazione, const db::Params& params)
{
    const db::Value count = serverCount(SQL, Transazione, params);
    // The range is tested before the value is narrowed: a null count, or one above 2147483647,
    // gives -1. Nothing is caught, so an exception from the query still reaches the caller.
    return !count.isNull() && std::in_range<int>(count.bigInteger()) ? count.integer() : -1;
}

int ContaRecordSicuro(const db::Statement& Statement)
{
    return ContaRecordSQLSicuro({Statement.sql()}, Statement.transaction(), Statement.boundValues());
}

void ImpostaParametriTransazione(db::Transaction& Transazione, int Maschera)
{
    Transazione.setParameterMask(Maschera);
}

std::unique_ptr<db::Transaction> CreaTransazione(db::Connection& Database, int Maschera)
{
    auto transaction = std::make_unique<db::Transaction>(Database, Maschera);
    transaction->start();
    return transaction;
}

std::unique_ptr<db::Transaction> CreaTransazioneNowait(db::Connection& Database)
{
    return std::make_unique<db::Transaction>(Database, db::mask::noWait);
}

db::Value moveGenerator(db::Transaction& transaction, const QString& generator, int increment)
{
    // RDB$DATABASE has exactly one row, so gen_id runs once. With the generator at 41, an
    // increment of 1 returns 42 and an increment of 0 returns 41.
    return transaction.scalar(text::format("select gen_id(%s, %d) as VALORE from RDB$DATABASE",
                                           db::quotedName(generator), increment));
}

int IncrementaGeneratore(const QString& Generatore, db::Connection& Database, int Incremento)
{
    // The transaction serves just to run the select; the new value stands although nothing is
    // committed here.
    db::Transaction transaction(Database, db::mask::serverDefault);
    return moveGenerator(transaction, Generatore, Incremento).integer();
}

int CodiceTipoCampo(db::FieldType type)
{
    using enum db::FieldType;
    // Integer and AutoIncrement share a code, as do Memo and Blob, so a code does not lead back to
    // one type. A type that is not listed gives 0.
    constexpr std::pair<db::FieldType, int> codes[] = {
        {Text, 9},    {SmallInt, 3}, {Integer, 1}, {AutoIncrement, 1}, {BigInt, 2}, {Float, 4},
        {Decimal, 7}, {Date, 5},     {Time, 6},    {Timestamp, 8},     {Memo, 12},  {Blob, 12}};
    const auto* found = std::ranges::find(codes, type, &std::pair<db::FieldType, int>::first);
    return found == std::end(codes) ? 0 : found->second;
}

void CreaTestiUpdateSQL(const db::QueryDataset& query, const QString& table, const QString& kind,
                        db::UpdateSql& update)
{
    // The fields come from a separate statement on the same text, so the dataset itself is neither
    // opened nor moved.
    const db::Fields fields = db::Statement(query.transaction(), query.sqlText()).fields();
    // The kind is compared without regard to case, and any other word leaves the update texts as
    // they were. For the fields ID and NOME, the lines after SET are "ID=:ID," and "NOME=:NOME".
    if (kind.toUpper() == u"UPDATE") {
        update.modify = QStringList{"UPDATE " + db::quotedName(table), "SET"} + fieldLines(fields, "%s=:%s");
    } else if (kind.toUpper() == u"INSERT") {
        update.insert = QStringList{"INSERT INTO " + db::quotedName(table), "("} + fieldLines(fields, "%s") +
                        QStringList{")", "VALUES", "("} + fieldLines(fields, ":%s") + QStringList{")"};
    }
}

void saveFailedStatement(const std::exception& error, const QString& fileName) noexcept
{
    // An exception that is no database error, or that carries no statement, returns before the
    // file is touched, so an earlier one stays.
    const auto* failure = dynamic_cast<const db::DatabaseError*>(&error);
    if (!failure || failure->sql().isEmpty())
        return;
    try {
        files::writeAtomically(fileName, text::toWindows1252(failure->sql() + "\r\n"));
    } catch (const Error&) {
        // The operator is about to be told of the real failure.
    }
}

} // namespace torvi
