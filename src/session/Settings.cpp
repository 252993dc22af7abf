#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "session/TabX.h"
#include "session/helpers/Database.h"
#include "session/locks/KeyClaim.h"

#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QThread>

namespace torvi {
namespace {

constexpr char insertSetting[] =
    "insert into TABX (CODICE, NOME, %s, UTENTE) values (gen_id(CODICETABXCOUNTER, 1), :name, :value, :user)";
// Rows that two saves of one new name doubled before saves were claimed: the first is kept. Parameter rows,
// which share names with settings, are never touched.
constexpr char removeDoubles[] =
    "delete from TABX T%s and TIPO is null and exists (select 1 from TABX O where O.NOME = T.NOME "
    "and O.UTENTE is not distinct from T.UTENTE and O.TIPO is null and O.CODICE < T.CODICE)";

constexpr KeyClaims claims = {.table = "SETTING_CLAIMS", .column = "NOME", .length = 64};
// A save lasts an update or an insert and a commit.
constexpr int patienceMs = 5'000;
constexpr int longestPauseMs = 20;

QString rowsOf(Scope scope)
{
    return scope == Scope::User ? " where NOME = :name and UTENTE = :user" : " where NOME = :name";
}

bool exists(const QString& path)
{
    return TDirectory::Exists(path) || TFile::Exists(path);
}

/// TABX has no unique key, so two workstations that save a new name at once would each find no row and insert
/// one. A save first claims the name, until its commit, so that the next holder, reading what is committed,
/// finds the row that the last one saved. Each try starts the transaction again, so it must have nothing
/// pending. Companies made before the claims' table get it at their first save.
void claimName(db::Transaction& transaction, const QString& name)
{
    const QDeadlineTimer deadline(patienceMs);
    bool sawTable = false;
    for (;;) {
        try {
            if (tryClaimKey(transaction, claims, name))
                return;
        } catch (const db::DatabaseError&) {
            // A transaction sees only the tables that were there when it began; another workstation may be
            // making it at this moment.
            if (sawTable)
                throw;
            sawTable = !createdKeyClaims(transaction.connection(), claims);
        }
        if (deadline.hasExpired())
            throw Error("Un'altra postazione sta salvando l'impostazione " + name);
        transaction.rollbackRetaining();
        // Equal pauses would bring the same workstations together again.
        QThread::msleep(QRandomGenerator::global()->bounded(longestPauseMs));
    }
}

} // namespace

QString TTabXForm::readSetting(const QString& column, const QString& name, Scope scope)
{
    return IBTransaction1
        .scalar("select " + column + " from TABX" + rowsOf(scope) + " order by CODICE",
                {{"name", name}, {"user", NumUser}})
        .text();
}

bool TTabXForm::writeSetting(const QString& column, const QString& name, const QString& value, Scope scope)
{
    const QString stored = text::storedForm(value);
    const db::Value owner = scope == Scope::User ? db::Value(NumUser) : db::null;
    try {
        // A save commits the company transaction; committing it first also lets its next read see the save.
        IBTransaction1.commitRetaining();
        // A view fixed before the claim would miss what the claim's last holder saved.
        db::Transaction transaction(IBDatabase1, db::mask::readCommittedNoWait);
        claimName(transaction, name);
        const int updated = transaction.execute("update TABX set " + column + " = :value" + rowsOf(scope),
                                                {{"name", name}, {"user", owner}, {"value", stored}});
        if (updated == 0)
            transaction.execute(text::format(insertSetting, column),
                                {{"name", name}, {"user", owner}, {"value", db::nullIfEmpty(stored)}});
        else if (updated > 1)
            transaction.execute(text::format(removeDoubles, rowsOf(scope)),
                                {{"name", name}, {"user", owner}});
        transaction.commit();
        return true;
    } catch (const Error&) {
        return false;
    }
}

QString TTabXForm::ValoreTabX(const QString& name, Scope scope)
{
    return readSetting("TESTO", name, scope);
}

bool TTabXForm::SettaValoreTabX(const QString& name, const QString& value, Scope scope)
{
    return writeSetting("TESTO", name, value, scope);
}

QString TTabXForm::ValoreMTabX(const QString& name, Scope scope)
{
    return readSetting("MEMO", name, scope);
}

bool TTabXForm::SettaValoreMTabX(const QString& name, const QString& value, Scope scope)
{
    return writeSetting("MEMO", name, value, scope);
}

QString TTabXForm::ValoreTabXUserCheckGen(const QString& name)
{
    const db::Params key = {{"name", name}, {"user", NumUser}};
    if (const auto own =
            IBTransaction1.first("select TESTO from TABX" + rowsOf(Scope::User) + " order by CODICE", key))
        return own->text(0);
    const QString value =
        IBTransaction1.scalar("select TESTO from TABX where NOME = :name and UTENTE is null", key).text();
    SettaValoreTabX(name, value, Scope::User);
    return value;
}

QString TTabXForm::pathSetting(const QString& name, Scope scope)
{
    const QString stored = ValoreTabX(name, scope);
    const QString typed = QString(stored).replace(u'´', u'\'');
    return exists(stored) ? stored : typed;
}

db::Value TTabXForm::ValoreGeneratore(const QString& name)
{
    return moveGenerator(IBTransaction1, name, 1);
}

} // namespace torvi
