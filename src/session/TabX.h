#pragma once

#include "platform/dataset/MemoryDataset.h"
#include "platform/firebird/Transaction.h"

namespace torvi {

struct EditedGrid;

/// Whose a setting is. Company-wide, a read takes the first row of that name whoever owns it, and a write
/// reaches every row of that name, the users' too.
enum class Scope { Company, User };

/// A row of the in-memory parameter table, as texts; an empty one leaves its field empty.
struct MemoryParameter {
    QString Tipo, Nome, Numero, Testo, Data, Memo, Livello1, Livello2, Utente;
};

/// A `TABX` row of kind "TBX" belongs to a project, a situation and the session's user.
struct ParameterKey {
    QString project, situation, name;
};

struct ParameterValues {
    QString number, text, date, memo, level1, level2;
};

struct ScriptKey {
    QString project, form;
    int context = 0;
    QString user;
};

/// The session context: one user of the host, the user's company, and the connections to both databases.
class TTabXForm {
public:
    /// Where users and their parameters live.
    enum class Mode : quint8 { UserDatabase = 0, IniFiles = 1, Nowhere = 3 };

    /// Opens, or creates, user/user.fdb in the host's folder; a failure is shown, and leaves it closed.
    explicit TTabXForm(Mode mode = Mode::UserDatabase);
    /// Commits what is still running.
    ~TTabXForm();
    Q_DISABLE_COPY_MOVE(TTabXForm)

    /// A session of this process for the user, connected to the user's company, if there is one.
    static TTabXForm* openFor(int userNumber);

    // The user (Users.cpp)
    void SetUserPerNum(int number);
    void SetUserPerNome(const QString& name);
    int GetNumUser() const { return NumUser; }
    QString GetNomeUser() const { return NomeUser; }
    QStringList CaricaUser();
    bool VerificaPasswordUser(const QString& name, const QString& password);
    QString DecodificaNomeUser(int number);
    int ProfiloSicurezzaUtente();

    // Connections and host. A connection's file is the text of the in-memory row; a failure is shown.
    void ConnettiDatabase0(const QString& path);
    void ConnettiDatabase1(const QString& rowName);
    void ConnettiDatabase2(const QString& rowName);
    void ConnettiDatabase3(const QString& rowName);
    void ConnettiDatabase4(const QString& rowName);
    void ConnettiDatabase5(const QString& rowName);
    bool ScritturaHandleDiApertura(int windowKey, quint64 handle);
    void SetVerde(const QString& path) { GlyphVerde = path; }
    void SetRosso(const QString& path) { GlyphRosso = path; }

    // The user's parameters (UserParameters.cpp)
    QString CaricaParametro(const QString& name);
    void ScriviParametroVantile(const QString& heading, const QString& name, const QString& value);
    void ScriviVantile(int userNumber);
    void SettaParametro(const QString& name, const QString& value);
    void SettaFileIni(const QString& section, const QString& key, const QString& value);
    /// Parameters are read when they are asked for, so there is nothing to load.
    void CaricaVantile() {}

    // The in-memory parameter table (MemoryParameters.cpp). By name, the first row is the one that counts.
    void Inserisci(const MemoryParameter& row);
    /// Copies a user parameter into the row of kind "VNT" with that name.
    void loadParameterRow(const QString& rowName, const QString& parameter);
    QString GetV(const QString& name);
    QString GetM(const QString& name);
    bool SetV(const QString& name, const QString& text);
    bool SetM(const QString& name, const QString& memo);

    // The company's settings (Settings.cpp). Writes commit IBTransaction1, and fail without a message.
    QString ValoreTabX(const QString& name, Scope scope = Scope::Company);
    bool SettaValoreTabX(const QString& name, const QString& value, Scope scope = Scope::Company);
    QString ValoreMTabX(const QString& name, Scope scope = Scope::Company);
    bool SettaValoreMTabX(const QString& name, const QString& value, Scope scope = Scope::Company);
    /// The user's own value, which the first read copies from the company's.
    QString ValoreTabXUserCheckGen(const QString& name);
    bool isOn(const QString& name, Scope scope = Scope::Company) { return ValoreTabX(name, scope) == u"1"; }
    /// A setting that names a file or a folder. Its apostrophes are stored as "´": when no such path exists,
    /// the one with apostrophes is meant, and that is the one that a message names.
    QString pathSetting(const QString& name, Scope scope = Scope::Company);
    /// The generator's next value, to read as `.integer()` or `.text()`.
    db::Value ValoreGeneratore(const QString& name);

    // Parameter rows of kind "TBX" (ParameterRows.cpp)
    bool VerificaEsistenzaInTabX(const ParameterKey& key);
    bool AggiungiParametroInTabX(const ParameterKey& key, const ParameterValues& values);
    bool ScriviParametroInTabX(const ParameterKey& key, const ParameterValues& values);
    bool CaricaParametroDaTabX(const ParameterKey& key);
    void AggiornaParametriTabX();

    // Editing in a grid (editing/GridEditing.cpp)
    /// Saves, and remembers the current row.
    void ChiudiTransazione(EditedGrid& grid);
    /// Drops what is not saved, reads the rows again and returns to the remembered one.
    void AggiornaTabella(EditedGrid& grid);
    void ChiudiTransEAggiorna(EditedGrid& grid);
    /// A new row whose key follows the last row's,
    void NuovoIntSuLast(EditedGrid& grid);
    /// or the table's highest,
    void NuovoIntSuMax(EditedGrid& grid, const QString& table);
    /// or comes from a generator. This one alone leaves the new row unsaved.
    void NuovoIntSuGeneratore(EditedGrid& grid, const QString& generator);
    /// For a query that cannot insert by itself. Ends on the first row.
    void NuovoIntSuGenSQL(EditedGrid& grid, const QString& table, const QString& generator);
    bool CreaGeneratore(EditedGrid& grid, const QString& generator);
    bool SetGeneratore(EditedGrid& grid, const QString& generator, qint64 value);
    bool CheckGeneratore(EditedGrid& grid, const QString& generator);
    /// Call it before each edit: it locks the row. False, after a warning, when somebody else holds it.
    [[nodiscard]] bool EventoBeforeEditDataSet(EditedGrid& grid, const QString& table);

    // The buttons of an editing window (editing/GridEditing.cpp). Each asks before it loses anything.
    void AggiornamentoDaPulsante(EditedGrid& grid);
    void Annulla(EditedGrid& grid);
    void Chiudi(EditedGrid& grid);
    bool Elimina(EditedGrid& grid);
    void Azzera(EditedGrid& grid, const QString& table);

    // Scripts of forms, in TABSCRIPT of the user database (FormScripts.cpp)
    /// A script that is there already is replaced only when forced.
    void IniScriptForm(const ScriptKey& key, const QString& script, bool force = false);

    // Companion libraries (CompanionCalls.cpp). Nothing happens when the library or its function is missing.
    /// The library's code stays loaded, so the function may leave a window open.
    void AvviaFunzXDll(const QString& library, const char* entryPoint, std::int32_t argument);
    /// Previews the rows as a plain table; a failure is shown.
    void LanciaStampaConDll(const QString& title, const QString& reportName, db::Dataset& rows);

    const Mode Modo;
    int NumUser = 0;
    QString NomeUser;
    QString Ditta;
    QString GlyphVerde; ///< A save button's picture when everything is saved,
    QString GlyphRosso; ///< and when changes are pending.

    db::Connection IBDatabaseUser;
    db::Connection IBDatabase1; ///< The company.
    db::Connection IBDatabase2, IBDatabase3, IBDatabase4, IBDatabase5;
    db::Transaction TransazioneUser{IBDatabaseUser, db::mask::serverDefault, db::View::PerAction};
    db::Transaction IBTransaction1{IBDatabase1, db::mask::noWait, db::View::PerAction};
    db::Transaction IBTransaction2{IBDatabase2, db::mask::serverDefault, db::View::PerAction};
    db::Transaction IBTransaction3{IBDatabase3, db::mask::serverDefault, db::View::PerAction};
    db::Transaction IBTransaction4{IBDatabase4, db::mask::serverDefault, db::View::PerAction};
    db::Transaction IBTransaction5{IBDatabase5, db::mask::serverDefault, db::View::PerAction};
    db::MemoryDataset MemTabX;

private:
    static db::Fields memoryParameterFields();
    void openUserDatabase();
    QString userIniPath() const;
    QString readSetting(const QString& column, const QString& name, Scope scope);
    bool writeSetting(const QString& column, const QString& name, const QString& value, Scope scope);
};

/// How modules, engines and windows reach their session. It owns nothing: pass and keep it by value.
class SessionCell {
public:
    SessionCell(TTabXForm& session) : session_(&session) {}

    TTabXForm* operator->() const { return session_; }
    TTabXForm& operator*() const { return *session_; }

private:
    TTabXForm* session_;
};

} // namespace torvi
