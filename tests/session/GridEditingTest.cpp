#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "session/editing/EditedGrid.h"
#include "support/CompanyTest.h"
#include "support/Printouts.h"

namespace torvi::test {
namespace {

using ui::Answer;

class EditedTable : public CompanyTest {
protected:
    EditedTable()
    {
        sql("create table COLORI (ID integer not null primary key, NOME varchar(20))");
        table.open();
    }

    void rename(const QString& name)
    {
        ASSERT_TRUE(session().EventoBeforeEditDataSet(grid, "COLORI"));
        table.edit();
        table.set("NOME", name);
    }

    QString saved() { return rows("select * from COLORI order by ID").join(u' '); }
    QImage picture() const { return save.icon().pixmap(16).toImage(); }

    QPushButton save;
    db::TableDataset table{session().IBTransaction1, "COLORI"};
    EditedGrid grid{table, save};
};

TEST_F(EditedTable, NumbersNewRowsInFourWays)
{
    session().NuovoIntSuMax(grid, "COLORI");
    session().NuovoIntSuLast(grid);
    EXPECT_EQ(table.integer("ID"), 2);

    EXPECT_FALSE(session().CheckGeneratore(grid, "COLORI_ID") ||
                 session().SetGeneratore(grid, "COLORI_ID", 9));
    EXPECT_TRUE(session().CreaGeneratore(grid, "COLORI_ID") && session().SetGeneratore(grid, "COLORI_ID", 9));
    EXPECT_FALSE(session().CreaGeneratore(grid, "COLORI_ID"));
    const QImage green = picture();
    session().NuovoIntSuGeneratore(grid, "COLORI_ID");
    EXPECT_NE(picture(), green);
    EXPECT_EQ(saved(), "1|null 2|null");
    session().NuovoIntSuGenSQL(grid, "COLORI", "COLORI_ID");
    EXPECT_EQ(picture(), green);
    EXPECT_EQ(saved(), "1|null 2|null 10|null 11|null");
    EXPECT_EQ(table.integer("ID"), 1);
}

TEST_F(EditedTable, SavesOrDropsPendingChangesAsTheOperatorAnswers)
{
    const struct {
        void (TTabXForm::*button)(EditedGrid&);
        Answer answer;
        const char* kept;
    } cases[] = {{&TTabXForm::AggiornamentoDaPulsante, Answer::Yes, "1|nuovo"},
                 {&TTabXForm::AggiornamentoDaPulsante, Answer::No, "1|vecchio"},
                 {&TTabXForm::Annulla, Answer::Yes, "1|vecchio"},
                 {&TTabXForm::Chiudi, Answer::Yes, "1|nuovo"},
                 {&TTabXForm::Chiudi, Answer::No, "1|vecchio"}};
    for (const auto& [button, answer, kept] : cases) {
        sql("update or insert into COLORI values (1, 'vecchio')");
        session().AggiornaTabella(grid);
        (session().*button)(grid); // nothing is pending, so nothing is asked
        rename("nuovo");
        user.willAnswer(answer);
        (session().*button)(grid);
        EXPECT_EQ(saved(), kept);
        EXPECT_FALSE(grid.hasPendingChanges || table.isEditing());
    }
}

TEST_F(EditedTable, DeletesOnlyWhatNobodyElseHolds)
{
    EXPECT_FALSE(session().Elimina(grid));
    sql("insert into COLORI values (1, 'a'); insert into COLORI values (2, 'b'); insert into COLORI values (3, 'c')");
    session().AggiornaTabella(grid);
    for (int question = 0; question < 5; ++question)
        user.willAnswer(Answer::Yes);

    auto lock = lockWith("update COLORI set NOME = 'x' where ID = 1");
    EXPECT_FALSE(session().EventoBeforeEditDataSet(grid, "COLORI"));
    EXPECT_FALSE(session().Elimina(grid));
    session().Azzera(grid, "COLORI");
    lock.reset();
    sql("delete from COLORI where ID = 1");
    EXPECT_FALSE(session().Elimina(grid));
    EXPECT_THAT(user.read(), ElementsAre("La tabella è vuota", HasText("Attenzione: altri utenti"),
                                         HasText("cacellazione"), HasText("Impossibile cancellare"),
                                         HasText("azzeramento"), "Impossibile azzerare la tabella!",
                                         HasText("cacellazione"), HasText("già stato cancellato")));

    rename("tenuto");
    table.next();
    EXPECT_TRUE(session().Elimina(grid));
    EXPECT_EQ(saved(), "2|tenuto");
    session().Azzera(grid, "COLORI");
    EXPECT_EQ(saved(), "");
}

class SessionServices : public CompanyTest {};

TEST_F(SessionServices, AFormsScriptIsReplacedOnlyWhenEmptyOrForced)
{
    const std::tuple<const char*, bool, const char*> steps[] = {
        {"", false, ""}, {"l'uno", false, "l'uno"}, {"due", false, "l'uno"}, {"tre", true, "tre"}};
    db::Connection users(installation.users());
    for (const auto& [script, force, stored] : steps) {
        session().IniScriptForm({"533", "Form", 1, "1"}, script, force);
        EXPECT_THAT(
            db::Transaction(users).texts("select SCRIPT from TABSCRIPT where DATAULTIMAMODIFICA is not null"),
            ElementsAre(stored));
    }
}

TEST_F(SessionServices, CallsALibrarysFunctionByName)
{
    installation.write("lib.c", "#include <stdio.h>\nvoid Segna(int n) { FILE* f = fopen(\"segno\", \"w\"); "
                                "fprintf(f, \"%d\", n); fclose(f); }");
    ASSERT_TRUE(process::run({"cc", {"-shared", "-fPIC", "-o", "libProva.so", "lib.c"}}).succeeded());
    session().AvviaFunzXDll("Manca.dll", "Segna", 1);
    session().AvviaFunzXDll("Prova.dll", "Manca", 2);
    session().AvviaFunzXDll("Prova.dll", "Segna", 3);
    EXPECT_EQ(files::read("segno"), "3");
}

TEST_F(SessionServices, PrintsADatasetAsAPlainTable)
{
    session().Inserisci({.Nome = "TitoloStampa"});
    db::QueryDataset query(session().IBTransaction1,
                           R"(select 1.5 as "Piedi q.", 'Vitello' as NOME from RDB$DATABASE)");
    db::MemoryDataset memory({{"Colore"}});
    memory.appendRow({{"Colore", "nero"}});
    memory.appendRow({{"Colore", "blu"}});
    const std::pair<db::Dataset*, const char*> cases[] = {
        {&query, "Elenco Piedi q. NOME 1,5 Vitello Pag. 1 di 1"},
        {&memory, "Elenco Colore nero blu Pag. 1 di 1"}};
    for (const auto& [rows, printed] : cases) {
        saveNextPreview(user, installation.path("plain-table.pdf"));
        session().LanciaStampaConDll("Elenco", "", *rows);
        EXPECT_EQ(pdfPages("plain-table.pdf").join("").simplified(), printed);
    }
    EXPECT_EQ(memory.currentRow(), 1);

    db::QueryDataset broken(session().IBTransaction1, "select");
    session().LanciaStampaConDll("Elenco", "", broken);
    EXPECT_THAT(user.read(), ElementsAre("Errore nell'accesso alla DLL KoVu delle stampe"));
}

} // namespace
} // namespace torvi::test
