/*
 * Gives a test two views of one company database: the session under test, and a second connection
 * that stands for another workstation. Both are opened at first use. The helpers for statements
 * and queries go through the second connection in short transactions of their own, while
 * lockWith() hands its open transaction to the caller.
 */
#include "support/CompanyTest.h"

#include "platform/firebird/Sql.h"
#include "session/OpenSession.h"
#include "support/Widgets.h"

namespace torvi::test {

void CompanyTest::TearDown()
{
    closeOpenedWindows();
}

TTabXForm& CompanyTest::session()
{
    if (!session_ && !(session_ = openSession(1)))
        throw Error("No session: " + user.read().join("; "));
    return *session_;
}

db::Connection& CompanyTest::otherWorkstation()
{
    if (!other_.isOpen())
        other_.open(installation.company());
    return other_;
}

void CompanyTest::sql(const QString& statements, const db::Params& params)
{
    db::Transaction transaction(otherWorkstation());
    // Each statement is committed before the next one runs, so a failure leaves the earlier ones
    // in place. All of them get the same parameters, even those that they do not name.
    for (const QString& statement : db::splitScript(statements)) {
        transaction.execute(statement, params);
        transaction.commit();
    }
    db::beginFreshView();
}

db::Value CompanyTest::scalar(const QString& select, const db::Params& params)
{
    return db::Transaction(otherWorkstation()).scalar(select, params);
}

QStringList CompanyTest::rows(const QString& select, const db::Params& params)
{
    QStringList lines;
    for (const db::Row& row : db::Transaction(otherWorkstation()).all(select, params)) {
        QStringList texts;
        for (int field = 0; field < row.fieldCount(); ++field)
            texts << (row.isNull(field) ? "null" : row.text(field));
        lines << texts.join(u'|');
    }
    return lines;
}

void CompanyTest::setSetting(const QString& name, const QString& value, std::optional<int> owner)
{
    // "is not distinct from" also matches null with null, so a setting without an owner is
    // replaced and not doubled; "=" would never match it.
    sql("delete from TABX where NOME = :name and UTENTE is not distinct from :owner;"
        "insert into TABX (CODICE, NOME, TESTO, UTENTE) values (gen_id(CODICETABXCOUNTER, 1), :name, :value, :owner)",
        {{"name", name}, {"value", value}, {"owner", owner}});
}

std::unique_ptr<db::Transaction> CompanyTest::lockWith(const QString& update)
{
    auto holder = std::make_unique<db::Transaction>(otherWorkstation());
    // An update that meets no row locks nothing, and a test that relied on the lock would pass
    // without having tested it.
    if (holder->execute(update) == 0)
        throw Error("Nothing was locked by: " + update);
    return holder;
}

} // namespace torvi::test
