/*
 * Keeps a user's parameters as rows of TABVANTILE or in the user's ini file, as the session's mode
 * says. After a row is written, the user's rows are put together as one ini text in
 * UTENTI.VANTILE, a copy that must follow the table. The database writes share TransazioneUser and
 * each ends it with a commit or a rollback, so nothing of another caller's should be pending
 * there.
 */
#include "platform/files/Files.h"
#include "platform/files/IniFile.h"
#include "platform/firebird/Catalogue.h"
#include "platform/ui/Messages.h"
#include "session/TabX.h"

namespace torvi {
namespace {

// The look-up and the update share this condition, so the row that was found is the one that
// changes.
constexpr char ofKey[] = " where UTENTE = :user and INTESTAZIONE = :heading and PARAMETRO = :name";

void commitOrReport(db::Transaction& transaction, const QString& sql, const db::Params& params,
                    const QString& failure)
{
    try {
        transaction.execute(sql, params);
        transaction.commit();
    } catch (const db::DatabaseError&) {
        // The failure is shown but not returned, so the caller goes on to its next step.
        transaction.rollback();
        ui::showError(failure);
    }
}

QString asIniText(db::Transaction& transaction, int user)
{
    QString ini;
    QString heading;
    for (const db::Record& row : transaction.select("select INTESTAZIONE, PARAMETRO, VALORE from TABVANTILE "
                                                    "where UTENTE = :user and INTESTAZIONE is not null "
                                                    "order by INTESTAZIONE, PROGRESSIVO, UTENTE",
                                                    {{"user", user}})) {
        // The rows come sorted by heading, so a new heading opens a section: (A, x, 1), (A, y, 2),
        // (B, z, 3) give the lines [A], x=1, y=2, [B], z=3. Rows with an empty heading come under
        // no section line.
        if (row.text("INTESTAZIONE") != heading) {
            heading = row.text("INTESTAZIONE");
            ini += u'[' + heading + "]\n";
        }
        if (!row.text("PARAMETRO").isEmpty())
            ini += row.text("PARAMETRO") + u'=' + row.text("VALORE");
        ini += u'\n';
    }
    return ini;
}

} // namespace

QString TTabXForm::CaricaParametro(const QString& name)
{
    if (Modo == Mode::IniFiles)
        return files::IniFile(userIniPath()).value(Ditta, name);
    if (Modo == Mode::Nowhere)
        return {};
    return TransazioneUser
        .scalar(QString("select VALORE from TABVANTILE") + ofKey,
                {{"user", NumUser}, {"heading", Ditta}, {"name", name}})
        .text();
}

void TTabXForm::ScriviParametroVantile(const QString& heading, const QString& name, const QString& value)
{
    CaricaVantile();
    TransazioneUser.restart();
    const db::Params row = {
        {"user", NumUser}, {"heading", heading}, {"name", name}, {"value", db::nullIfEmpty(value)}};
    if (TransazioneUser.first(QString("select 1 from TABVANTILE") + ofKey, row)) {
        commitOrReport(TransazioneUser, QString("update TABVANTILE set VALORE = :value") + ofKey, row,
                       "Errore interno di UPDATE: impossibile aggiornare la tabella dei parametri");
    } else {
        // The new PROGRESSIVO is one above the user's highest under any heading: after 4 and 7
        // comes 8. A user without rows has a null maximum, which coalesce turns into 0, so the
        // first is 1.
        commitOrReport(TransazioneUser,
                       "insert into TABVANTILE (UTENTE, INTESTAZIONE, PARAMETRO, VALORE, PROGRESSIVO) "
                       "values (:user, :heading, :name, :value, "
                       "(select coalesce(max(PROGRESSIVO), 0) + 1 from TABVANTILE where UTENTE = :user))",
                       row, "Errore interno di INSERT: impossibile aggiornare la tabella dei parametri");
    }
    ScriviVantile(NumUser);
}

void TTabXForm::ScriviVantile(int userNumber)
{
    // The text is built before commitOrReport is entered, so an error in reading the rows reaches
    // the caller; only a failed update is shown.
    commitOrReport(TransazioneUser, "update UTENTI set VANTILE = :ini where CODICE = :user",
                   {{"ini", db::nullIfEmpty(asIniText(TransazioneUser, userNumber))}, {"user", userNumber}},
                   "Errore interno di UPDATE: impossibile aggiornare i parametri vantile dell'utente");
}

void TTabXForm::SettaParametro(const QString& name, const QString& value)
{
    if (Modo == Mode::UserDatabase)
        return ScriviParametroVantile(Ditta, name, value);
    if (Modo == Mode::IniFiles)
        SettaFileIni(Ditta, name, value);
    // Reached in the other two modes. With IniFiles the constructor has tried to open the user
    // database too, and the copy is rebuilt from the rows there, not from the ini file.
    if (IBDatabaseUser.isOpen() && db::catalogue::hasTable(TransazioneUser, "TABVANTILE"))
        ScriviVantile(NumUser);
}

void TTabXForm::SettaFileIni(const QString& section, const QString& key, const QString& value)
{
    files::makeFolders(files::folderOf(userIniPath()));
    files::IniFile(userIniPath()).setValue(section, key, value);
}

} // namespace torvi
