/*
 * Checks the work done on documents that already exist: logging a deletion, copying a note into a
 * linked one, repairing the groups of its rows, and changing its operator, flags or an incoming
 * row. The fixture stores delivery note 100, on which most tests act through a module that shares
 * their session. Results are read back from the tables, and messages shown on the way are
 * collected from the user. Much of the checking concerns transactions: some methods leave the
 * commit to the caller, and a failure must leave no partial result.
 */
#include "documents/DMDocF.h"
#include "platform/text/Italian.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"

namespace torvi::test {
namespace {

using documents::DocumentKind;

class Maintenance : public CompanyTest {
protected:
    Maintenance()
    {
        sql("insert into DDT (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPODOCUMENTO, CODICECLIENTE, OPERATORE, "
            "TOTALEIMPONIBILE) values (100, 'VEN', '2025-03-04', '0007', '', 'C1', 2, 30)");
    }

    TDataModuleDocF module{session()};
};

TEST_F(Maintenance, LogsADeletionWithItsLatestReasonForTheCallerToCommit)
{
    // The later reason, 2, is inserted first, so picking by order of insertion would give 'prima'.
    // The invoice has the same ID 100 but no reason, which shows that the two kinds are kept
    // apart.
    sql("insert into LOGELIMINAZRIGDDT values (2, 100, 'ultima'); insert into LOGELIMINAZRIGDDT values (1, 100, 'prima');"
        "insert into FATTURE (ID, LINEA) values (100, 'FT')");
    EXPECT_TRUE(module.AggiornaLogCancDoc(100, DocumentKind::DeliveryNote));
    EXPECT_TRUE(module.AggiornaLogCancDoc(100, DocumentKind::Invoice));
    // There is no customer order 100, so the call returns false and adds nothing to the log.
    EXPECT_FALSE(module.AggiornaLogCancDoc(100, DocumentKind::CustomerOrder));

    const QString log =
        "select TABELLA, IDRECORDELIMINATO, OPERATORE, LINEA, TIPODOC, NUMDOC, DATADOC, CODICECLIENTE, "
        "CODICEFORNITORE, OPERATORECREAZIONE, CAUANN from LOGCANCDOC order by ID";
    // The entries are still pending in the session's transaction, and a read from outside finds
    // none until the commit below.
    EXPECT_THAT(rows(log), IsEmpty());
    session().IBTransaction1.commit();
    // OPERATORE is 1, who deletes, and OPERATORECREAZIONE is 2, who made the note. The empty
    // document type is logged as null.
    EXPECT_THAT(rows(log), ElementsAre("DDT|100|1|VEN|null|0007|04/03/2025|C1|null|2|ultima",
                                       "FATTURE|100|1|FT|null|null|null|null|null|null|null"));
}

TEST_F(Maintenance, CopiesANoteIntoALinkedOneOrLeavesNothing)
{
    // The document type leads to the table by way of its line: ENTRATA to CAR, of type DCAR, and
    // so to DDTCAR; USCITA to VEN and so to DDT. The last value in TIPIDOC is 1 for the type whose
    // partner is stored as a supplier and 0 for the one with a customer.
    sql("insert into LINEE (NOME, TIPO) values ('CAR', 'DCAR'); insert into LINEE (NOME, TIPO) values ('VEN', 'DDT');"
        "insert into TIPIDOC values ('ENTRATA', 'CAR', null, 1); insert into TIPIDOC values ('USCITA', 'VEN', null, 0);"
        "insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, IMPORTO, NOTE, RIFMOVMAG) "
        "values (100, 3, 'A', 30, 'nota', 9)");
    const auto incoming = module.CreaDocFittizioDaDDT("ENTRATA", "F1", {100});
    ASSERT_TRUE(incoming);
    // The copy is now the source, and the flag says that its ID belongs to an incoming note.
    // Without it, 1 would have to be looked up among the delivery notes.
    ASSERT_TRUE(module.CreaDocFittizioDaDDT("USCITA", "C2", {*incoming, true}));
    const QString copy =
        "select LINEA, DATADOCUMENTO, CODICECLIENTE, CODICEFORNITORE, TOTALEIMPONIBILE, ID_DOC_CREANTE, "
        "LINEA_DOC_CREANTE, NRIGA, CODICEARTICOLO, R.NOTE, RIFMOVMAG from ";
    // The copy records the ID and line of its source and keeps the row's number and content, but
    // not RIFMOVMAG: movement 9 belongs to the row of the original.
    EXPECT_THAT(rows(copy + "DDTCAR join RIGHEDDTCAR R on CODICEDOCUMENTO = ID"),
                ElementsAre("CAR|04/03/2025|null|F1|30|100|VEN|3|A|nota|null"));
    EXPECT_THAT(rows(copy + "DDT join RIGHEDDT R on CODICEDOCUMENTO = ID where ID <> 100"),
                ElementsAre("VEN|04/03/2025|C2|null|30|1|CAR|3|A|nota|null"));

    // The 21 characters of the partner's code don't fit the column, so this copy fails.
    EXPECT_FALSE(module.CreaDocFittizioDaDDT("ENTRATA", QString(21, u'F'), {100}));
    // The next ID drawn is 1 again, which the first copy already has, so the new header can't be
    // inserted.
    sql("set generator IDDDTCARCOUNTER to 0");
    EXPECT_FALSE(module.CreaDocFittizioDaDDT("ENTRATA", "F2", {100}));
    EXPECT_THAT(user.read(), ElementsAre("Errore interno durante la creazione del documento collegato",
                                         HasText("impossibile inserire un nuovo record")));
    // Neither failed copy has left a header behind.
    EXPECT_THAT(rows("select CODICEFORNITORE from DDTCAR"), ElementsAre("F1"));
}

TEST_F(Maintenance, GivesEachGroupOneDescribedHead)
{
    const struct {
        // One text for each row of the note, giving GRUPPO, CAPOGRUPPO and DESCRIZIONE.
        std::vector<const char*> groupHeadAndDescription;
        // What the check returns. A repaired group still counts as sound; two heads, no described
        // row, a head other than those allowed, or a head outside a group do not.
        bool sound;
        // The heads after the call, in row order. In the second case 'b' is the first described
        // row of a group without a head and receives 1, while the 0 on 'c' stays. In the third the
        // head moves from a row without a description to 'b'. A group marked -1 needs no head.
        // Values of the wrong kind, such as -2, are reported and left as they are.
        const char* heads;
        std::vector<const char*> messages;
    } cases[] = {
        {{"1, null, 'a'", "1, 1, 'b'", "2, -1, ''"}, true, "null 1 -1", {}},
        {{"1, null, ''", "1, null, 'b'", "1, 0, 'c'"}, true, "null 1 0", {}},
        {{"1, 1, null", "1, null, 'b'"},
         true,
         "null 1",
         {"gruppo 1 ha la riga capo che è senza descrizione"}},
        {{"1, 1, ''", "1, 1, ''", "2, null, ''", "3, null, 'd'"},
         false,
         "null null null 1",
         {"sono presenti più capi", "gruppo 1 non ha righe con descrizione", "gruppo 2 non ha un capo"}},
        {{"1, -2, 'a'"}, false, "-2", {"ammette solo il valore \"1\""}},
        {{"null, 1, 'a'"}, false, "1", {"va valorizzata solo nei gruppi"}},
    };
    for (const auto& [noteRows, sound, heads, messages] : cases) {
        // Every case starts from an empty note, with rows numbered from 1.
        sql("delete from RIGHEDDT");
        for (int number = 0; const char* values : noteRows)
            sql(QString("insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, GRUPPO, CAPOGRUPPO, DESCRIZIONE) "
                        "values (100, :number, ") +
                    values + ")",
                {{"number", ++number}});
        EXPECT_EQ(module.VerificaGruppiDDT(100), sound) << heads;
        EXPECT_EQ(rows("select CAPOGRUPPO from RIGHEDDT order by NRIGA").join(u' '), heads);
        const QStringList shown = user.read();
        // Stops the test when the counts differ, as the loop below would otherwise read past the
        // expected messages.
        ASSERT_EQ(shown.size(), std::ssize(messages)) << heads;
        for (int index = 0; index < shown.size(); ++index)
            EXPECT_THAT(shown[index], HasText(messages[index]));
    }
}

TEST_F(Maintenance, GroupsThatCannotBeRepairedFailAndNoGroupsKeepTheCallersWork)
{
    // A pending write of the caller in the shared transaction. Checking a note without groups must
    // not roll it back, so it is still there to be committed.
    session().IBTransaction1.execute("update DDT set NDOCUMENTO = 'mio'");
    EXPECT_TRUE(module.VerificaGruppiDDT(100));
    session().IBTransaction1.commit();
    EXPECT_EQ(scalar("select NDOCUMENTO from DDT"), "mio");

    // The head of group 5 has no description and has to be cleared, but the lock taken next keeps
    // that update from being written. Both the warning and the failure are shown.
    sql("insert into RIGHEDDT (CODICEDOCUMENTO, NRIGA, GRUPPO, CAPOGRUPPO) values (100, 1, 5, 1)");
    const auto lock = lockWith("update RIGHEDDT set NRIGA = NRIGA");
    EXPECT_FALSE(module.VerificaGruppiDDT(100));
    EXPECT_THAT(user.read(),
                ElementsAre(HasText("Attenzione"), HasText("annullamento del capo nel gruppo 5:")));
}

TEST_F(Maintenance, KeepsANotesOperatorAndFlags)
{
    EXPECT_TRUE(module.ModificaOperatoreDDT(100, 7));
    EXPECT_EQ(scalar("select OPERATORE from DDT"), 7);
    // The result is -2 as long as the note has no row in ACCESSIDDT, 1 when an alert has been
    // shown, and -1 when there is a row but nothing to report.
    EXPECT_EQ(module.VerificaSegnalazioniDDT(100), -2);
    EXPECT_TRUE(module.SetCampoAccessiDDT(100, "NuoveIntegrazioniPronte", 1));
    // Has to be set up before the call that opens the alert, because it closes the dialog from
    // within.
    onNextDialog([](QWidget* alert) {
        EXPECT_EQ(textOf(alert, "LabelAvviso"), "Integrazioni pronte");
        press(alert, Qt::Key_Escape);
    });
    EXPECT_EQ(module.VerificaSegnalazioniDDT(100), 1);
    // Showing the alert has cleared the flag, so the same question now finds nothing.
    EXPECT_EQ(module.VerificaSegnalazioniDDT(100), -1);

    // The first is the key column and the second a piece of SQL that would change two columns.
    // Both are refused as flags, and the row read afterwards still has 100 and 0.
    for (const char* notAFlag : {"IDDDT", "IDDDT = 5, NUOVEINTEGRAZIONIPRONTE"}) {
        EXPECT_EQ(module.GetCampoAccessiDDT(100, notAFlag), -1);
        EXPECT_FALSE(module.SetCampoAccessiDDT(100, notAFlag, 3));
        EXPECT_THAT(user.read(), ElementsAre(HasText("aggiornamento degli accessi DDT\r")));
    }
    EXPECT_THAT(rows("select IDDDT, NUOVEINTEGRAZIONIPRONTE from ACCESSIDDT"), ElementsAre("100|0"));

    // With the note locked by another transaction, the change of operator must return false and
    // say why.
    const auto lock = lockWith("update DDT set ID = ID");
    EXPECT_FALSE(module.ModificaOperatoreDDT(100, 8));
    EXPECT_THAT(user.read(), ElementsAre(HasText("Fallita assegnazione utente autenticato:\r")));
}

TEST_F(Maintenance, ChangesAnIncomingRowWithItsMovementAndStock)
{
    // Row 1 is tied to movement 9 and row 2 to none. The check on QUANTITA lets a change to 100
    // fail at the movement. The cause CAR makes its movements count in the quantity present.
    sql("insert into CAUMAG1 (CODICE, MOVIMENTAQPRESENTE) values ('CAR', 1);"
        "insert into MOVMAG (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, ESTENSIONECODICEART, QUANTITA) "
        "values (9, 1, current_date, 'CAR', 'A', '380', 2);"
        "alter table MOVMAG add check (QUANTITA < 100);"
        "insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, PREZZOUNITARIO, "
        "QUANTITAINCIFRE, SCONTO, NOTE, RIFMOVMAG) values (5, 1, 'A', '380', 1.5, 2, 10, 'nota', 9);"
        "insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO) values (5, 2, 'B')");
    const auto change = [this](const documents::RetroactiveChange& what) {
        return errorOf([&] { module.ModificaCaricoRetroattiva(what); });
    };
    EXPECT_EQ(change({5, 3, "A"}), "Riga n° 3 del DDT di carico 5 non trovata");
    // The extension is part of the article's identity, so "A" alone doesn't match a row that holds
    // "A 380".
    EXPECT_THAT(change({5, 1, "A"}), HasText("fa riferimento all'articolo \"A 380\" anziché \"A\""));
    EXPECT_THAT(change({5, 1, "A", "380", 100, 1}),
                HasText("del movimento di magazzino collegato alla riga n° 1"));

    using Kind = documents::RetroactiveChange::Kind;
    // The amount is 3 × 2.125 = 6.375, rounded to 6.38, and the old discount of 10 is dropped. The
    // critical kind also appends a mark to the note with the day, the old price 1.5 and the old
    // quantity 2.
    module.ModificaCaricoRetroattiva({5, 1, "A", "380", 3, 2.125, Kind::Critical});
    // Another kind leaves the note without a mark, and a row without a movement changes alone: 1 ×
    // 4 = 4.
    module.ModificaCaricoRetroattiva({5, 2, "B", "", 1, 4, Kind(2)});
    EXPECT_THAT(
        rows("select QUANTITAINCIFRE, PREZZOUNITARIO, SCONTO, IMPORTO, NOTE from RIGHEDDTCAR order by NRIGA"),
        ElementsAre("3|2,125|0|6,38|nota\r<CAMBIO_PREZZO_CRITICO 1;" + text::date(QDate::currentDate()) +
                        ";1,5;2>",
                    "1|4|0|4|"));
    // The movement takes over quantity and price, and the stock of A follows it to 3. Article B
    // has no movement and so no stock row.
    EXPECT_THAT(rows("select QUANTITA, PREZZO from MOVMAG"), ElementsAre("3|2,125"));
    EXPECT_THAT(rows("select CODICE, QUANTITAPRESENTE from PROGMAG"), ElementsAre("A|3"));
}

} // namespace
} // namespace torvi::test
