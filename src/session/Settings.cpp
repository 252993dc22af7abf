#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "session/TabX.h"
#include "session/helpers/Database.h"

namespace torvi {
namespace {

constexpr char insertSetting[] =
    "insert into TABX (CODICE, NOME, %s, UTENTE) values (gen_id(CODICETABXCOUNTER, 1), :name, :value, :user)";

QString rowsOf(Scope scope)
{
    return scope == Scope::User ? " where NOME = :name and UTENTE = :user" : " where NOME = :name";
}

bool exists(const QString& path)
{
    return TDirectory::Exists(path) || TFile::Exists(path);
}

} // namespace

QString TTabXForm::readSetting(const QString& column, const QString& name, Scope scope)
{
    return IBTransaction1
        .scalar("select " + column + " from TABX" + rowsOf(scope), {{"name", name}, {"user", NumUser}})
        .text();
}

bool TTabXForm::writeSetting(const QString& column, const QString& name, const QString& value, Scope scope)
{
    const QString stored = text::storedForm(value);
    const db::Value owner = scope == Scope::User ? db::Value(NumUser) : db::null;
    try {
        const int updated = IBTransaction1.execute("update TABX set " + column + " = :value" + rowsOf(scope),
                                                   {{"name", name}, {"user", owner}, {"value", stored}});
        if (updated == 0) {
            IBTransaction1.execute(text::format(insertSetting, column),
                                   {{"name", name}, {"user", owner}, {"value", db::nullIfEmpty(stored)}});
        }
        IBTransaction1.commitRetaining();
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
    if (const auto own = IBTransaction1.first("select TESTO from TABX" + rowsOf(Scope::User), key))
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
