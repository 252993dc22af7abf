/*
 * Exercises the accounting module against a real company database: row locks, numbering, account
 * codes, generated movements, balances, searches, print headers and exports. The fixture's
 * `module` works on the fixture's session, and tests about concurrency open a second session or
 * another workstation beside it. Rows are mostly inserted as plain SQL without column names, so
 * their values follow the column order of the tables. `described` turns movements into short lines
 * that the expectations compare in order.
 */
#include "platform/files/Files.h"
#include "platform/text/Italian.h"
#include "session/OpenSession.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"
#include "warehouse/accounting/DMContabF.h"

#include <future>

namespace torvi::test {
namespace {

class Accounting : public CompanyTest {
protected:
    // Account codes are made of 2, 3 and 6 digits, one group for each level: 01, then 002, then
    // 000003. The VAT code has a rate of 22 and a non-deductible share of 40 percent, on which the
    // amounts computed from a reason depend.
    void addAccounts()
    {
        sql("insert into PCONTI (CODICE, TIPO) values ('01', 1); insert into PCONTI (CODICE, TIPO) values ('01002', 2);"
            "insert into PCONTI (CODICE, TIPO, DESCRIZIONE) values ('01002000003', 3, 'Cassa');"
            "insert into PCONTI (CODICE, TIPO, DESCRIZIONE) values ('01002000004', 3, 'Ricavi');"
            "insert into PCONTI (CODICE, TIPO) values ('09', 4);"
            "insert into CODIVA (CODICE, ALIQUOTA, PERCINDETRAIBILITA, DESCRIZIONERIDOTTA) values (22, 22, 40, 'IVA 22')");
    }

    void addRegistration(int id, const QString& day, const db::Value& protocol = {})
    {
        // The id serves twice, as internal code and as the registration's number within its day.
        // Each row belongs to VAT register A 1; without a protocol argument the column is null.
        sql("insert into PNOTA values (:id, :day, :id, 'A', 1, :protocol)",
            {{"id", id}, {"day", day}, {"protocol", protocol}});
    }

    static QStringList described(const TMovimenti& movements)
    {
        QStringList lines;
        for (const TPNotaMov& each : movements) {
            // A movement with a VAT code reads as taxable amount plus tax, such as "01002****** A
            // IVA 22 100+22"; one without reads as its account's description and total, such as
            // "01002000003 D Cassa 122".
            lines << each.Conto + u' ' + each.Segno + u' ' +
                         (each.CodiceIva.isEmpty()
                              ? each.DescrizioneConto + u' ' + text::number(each.ImportoTotale)
                              : each.DescrizioneIva + u' ' + text::number(each.Imponibile) + u'+' +
                                    text::number(each.Imposta));
        }
        return lines;
    }

    TDataModuleContabF module{session()};
};

TEST_F(Accounting, EachLockRefusesASecondUserUntilItIsReleased)
{
    using Module = TDataModuleContabF;
    using Check = std::function<bool(Module&, const QString&, bool)>;
    // The text completes an insert into the table that the check beside it locks. Registers have a
    // key of two parts, so their check is wrapped to take the number alone.
    const std::pair<const char*, Check> locks[] = {
        {"PNOTA (CODICEINTERNO) values (1)", &Module::CheckLockPNota},
        {"TIPOREG values ('1')", &Module::CheckLockTipoReg},
        {"REGIVA (CODICE, NUMERO) values ('A', 1)",
         [](Module& each, const QString& number, bool lock) {
             return each.CheckLockRegIva("A", number, lock);
         }},
        {"CAUSALI (CODICE) values (1)", &Module::CheckLockCausali},
        {"PCONTI (CODICE) values ('1')", &Module::CheckLockPConti},
        {"INIFTINT values ('1')", &Module::CheckLockIniFtInt},
        {"CAUPAGC (ID) values (1)", &Module::CheckLockCauPagC},
        {"CAUPAGF (ID) values (1)", &Module::CheckLockCauPagF},
        {"CAURITA values (1)", &Module::CheckLockCauRita},
        {"FATTRA values (1)", &Module::CheckLockFattRa},
    };
    const auto theirSession = openSession(2);
    Module theirs(*theirSession);
    for (const auto& [row, check] : locks) {
        SCOPED_TRACE(row);
        sql(QString("insert into ") + row);
        // Locking the same row twice from one module succeeds, while the second session is
        // refused. Asking for row 2, which does not exist, also succeeds and gives up row 1, so a
        // module holds one row of a table at a time. The last line passes the lock to the other
        // session and back.
        EXPECT_TRUE(check(module, "1", true) && check(module, "1", true));
        EXPECT_FALSE(check(theirs, "1", true));
        EXPECT_TRUE(check(module, "2", true)) << "no such row, and the first is released";
        EXPECT_TRUE(check(theirs, "1", true) && check(theirs, "1", false) && check(module, "1", true));
    }
    // The code has to be a number as a whole: a text that merely begins with one is refused and
    // not read as 1.
    EXPECT_FALSE(module.CheckLockPNota("1 or 1 = 1", true));
}

TEST_F(Accounting, ALockedRowRefusesTheSessionsOwnWritesAndKeepsAWaitingWriterWaiting)
{
    sql("insert into PNOTA (CODICEINTERNO) values (1)");
    const QString touch = "update PNOTA set CODICEINTERNO = CODICEINTERNO where CODICEINTERNO = 1";
    ASSERT_TRUE(module.CheckLockPNota("1", true));
    // The lock belongs to a transaction other than `IBTransaction1`, since a transaction does not
    // conflict with its own lock.
    EXPECT_THROW(session().IBTransaction1.execute(touch), db::DatabaseError);

    db::Transaction waiting(otherWorkstation(), db::mask::readCommitted);
    // The update blocks on the lock, so it runs on a thread of its own; the timeout below shows
    // that it neither fails nor gets through while the lock lasts.
    auto written = std::async(std::launch::async, [&] { return waiting.execute(touch); });
    EXPECT_EQ(written.wait_for(std::chrono::milliseconds(500)), std::future_status::timeout);
    EXPECT_TRUE(module.CheckLockPNota("1", false));
    EXPECT_EQ(written.get(), 1);
    // `waiting` has updated the row but not committed, so the row is still taken.
    EXPECT_FALSE(module.CheckLockPNota("1", true)) << "the writer holds it now";
}

TEST_F(Accounting, WarnsOfAMissingArchive)
{
    TTabXForm unconnected;
    unconnected.SetUserPerNum(1);
    unconnected.SettaParametro("Archivio", installation.path("missing.fdb"));
    TDataModuleContabF stranded(unconnected);
    EXPECT_THAT(user.read(),
                ElementsAre("Attenzione: l'archivio non è stato trovato.\r\nImpossibile procedere"));
    EXPECT_EQ(unconnected.GetV("BinDir"), installation.path());
    // Without a database the check throws: false would mean that someone else holds the row.
    EXPECT_THROW(stranded.CheckLockPNota("1", true), Error);
}

TEST_F(Accounting, NumbersRestartEachDayAndProtocolsEachYear)
{
    // With no registration stored and no date shown, there is nothing to propose.
    EXPECT_EQ(module.ProponiDataRegistrazione({}).date(), noDate);
    addRegistration(1, "31/12/2024", 7);
    addRegistration(2, "31/12/2024");
    addRegistration(3, "01/01/2025");
    addRegistration(4, "05/05/2024");
    sql("insert into REGIVA (CODICE, NUMERO) values ('A', 1); update PNOTA set TIPOREGISTROIVA = '' where CODICEINTERNO = 4");
    db::Transaction& transaction = session().IBTransaction1;

    // The last day of 2024 already has numbers 1 and 2, so 3 follows; the second of January 2025
    // has none and starts at 1.
    EXPECT_EQ(module.CalcolaNRegistrazione({2024, 12, 31}), 3);
    EXPECT_EQ(module.CalcolaNRegistrazione({2025, 1, 2}), 1);
    // Registration 2 takes 8 after the 7 already given in 2024, and registration 3 opens 2025 with
    // 1. The register then proposes 9, which follows the 8 and not the 1 given last.
    EXPECT_EQ(module.AssegnaNProtocolloPNota(2, true, transaction), 8);
    EXPECT_EQ(module.AssegnaNProtocolloPNota(3, false, transaction), 1);
    EXPECT_EQ(module.CalcolaNumProtocolloDaRegistro({"A", 1}), 9);
    // Registration 4 exists, but its register type was emptied above, and it counts as not found.
    EXPECT_EQ(errorOf([&] { module.AssegnaNProtocolloPNota(4, true, transaction); }),
              "Registrazione non trovata");
    // With the register's row held by another transaction, the update of its number fails and the
    // error says at which step.
    const auto lock = lockWith("update REGIVA set NUMERO = NUMERO");
    EXPECT_THAT(errorOf([&] { module.AssegnaNProtocolloPNota(3, true, transaction); }),
                HasText("l'aggiornamento del numero protocollo:\r"));

    const QDateTime shown({2020, 2, 2}, {0, 0});
    // The three rules part on purpose-made data: no rule gives the date of registration 4, the
    // last one entered; "UltimaRegistrazione" gives the latest date, that of registration 3;
    // "UltimaRegistrazioneScherm" gives the date passed in.
    for (auto [rule, day] : {std::pair{"", QDate(2024, 5, 5)},
                             {"UltimaRegistrazione", {2025, 1, 1}},
                             {"UltimaRegistrazioneScherm", shown.date()}}) {
        setSetting("DataRegistrazione", rule);
        EXPECT_EQ(module.ProponiDataRegistrazione(shown).date(), day) << rule;
    }
    // Only leading digits count. A number that does not start with a digit, or that exceeds 32
    // bits, gives 0.
    for (auto [number, protocol] : {std::pair{"12/B", 12}, {"B12", 0}, {"99999999999", 0}})
        EXPECT_EQ(module.EstraiNProtocolloDaNDocumento(number), protocol);
}

TEST_F(Accounting, TwoConnectionsNumberingAtOnceNeverShareAProtocol)
{
    constexpr int each = 15;
    for (int id = 1; id <= 2 * each; ++id)
        addRegistration(id, "01/02/2024");
    const auto theirSession = openSession(2);
    TDataModuleContabF theirs(*theirSession);
    const auto number = [](TDataModuleContabF* with, db::Transaction* transaction, int firstId) {
        for (int id = firstId; id < firstId + each; ++id)
            with->AssegnaNProtocolloPNota(id, false, *transaction);
    };
    auto other = std::async(std::launch::async, number, &theirs, &theirSession->IBTransaction1, each + 1);
    number(&module, &session().IBTransaction1, 1);
    other.get();
    // All 30 registrations share a register and a year, so both threads draw on one sequence. The
    // count of distinct values skips nulls, so 30 proves both that no number came twice and that
    // no registration went without. Waiting for the other thread first also brings out its
    // exception, if it had one.
    EXPECT_EQ(scalar("select count(distinct NPROTOCOLLO) from PNOTA"), 2 * each);
}

TEST_F(Accounting, ATypedAccountIsNormalised)
{
    addAccounts();
    // Each part is padded with zeros to its level's width, so 1.2.3 becomes 01 002 000003, and
    // digits or parts beyond the third level are dropped. When a level is unknown, the code stops
    // at the last known one and asterisks fill the next: 1.2.9 gives 01002 and six of them.
    // Account 09 exists with type 4, yet it is not found and gives an empty code.
    for (auto [typed, code, found] : {std::tuple{"1.2.3", "01002000003", true},
                                      {"01 002 000003", "01002000003", true},
                                      {"01002000003999", "01002000003", true},
                                      {"1.2.3.4", "01002000003", true},
                                      {"1.2", "01002******", true},
                                      {"1.2.9", "01002******", true},
                                      {"01", "01***", true},
                                      {"1.7", "01***", true},
                                      {"7", "**", false},
                                      {"", "**", false},
                                      {"9", "", false}}) {
        const auto decoded = module.DecodificaConto(typed);
        EXPECT_EQ(decoded.code, code) << typed;
        EXPECT_EQ(decoded.found, found) << typed;
    }
    EXPECT_EQ(module.CodificaNatConto(module.DecodificaNatConto("CO")), "CO");
    EXPECT_EQ(module.DecodificaNatConto("C"), "");
}

TEST_F(Accounting, AReasonPlacesThePartysMovementAndComputesItsRows)
{
    addAccounts();
    // Account 1.2.3 is the customer's own and 1.2.4 the usual counterpart. The reason puts the
    // customer in debit, calls for the counterpart, and has one row of its own, which computes the
    // VAT.
    sql("insert into CLIENTI (CODICE, CONTO, CONTROPARTITAABITUALE) values ('C', '1.2.3', '1.2.4');"
        "insert into CAUSALI (CODICE, CLIENTE, DACLIFOR, IVAAUTOMAZIONI, MOVIMENTACPARTITA, CONTO2, DA2, TIPOIMPORTO2) values (5, 1, 'D', 22, 1, '1.2', 'A', 5)");
    EXPECT_FALSE(module.DecodificaCausale("6"));
    TCausale reason = module.DecodificaCausale("5").value();
    const auto generated = [&] { return module.GeneraPNotaMovCausale(reason, "C", {122, 100}); };
    const QString party = "01002000003 D Cassa 122", counter = "01002000004 A Ricavi 100",
                  vat = "01002****** A IVA 22 100+22";

    // The party's row takes the second place by default and the first once `CliForMovPrincipale`
    // is set; without a counterpart it therefore follows the VAT row. The entry balances because
    // the VAT row counts with its tax alone: 122 in debit against 100 + 22 in credit.
    EXPECT_THAT(described(generated()), ElementsAre(counter, party, vat));
    EXPECT_EQ(module.CalcolaQuadratura(generated()).side, "");
    EXPECT_EQ(module.OttieniSegnoContoCParCausale(reason).Conto, "1.2");
    reason.CliForMovPrincipale = true;
    EXPECT_THAT(described(generated()), ElementsAre(party, counter, vat));
    reason.CliForMovPrincipale = false;
    reason.MovimentaCPartita = CounterEntry::None;
    EXPECT_THAT(described(generated()), ElementsAre(vat, party));

    // With neither party nor counterpart, the reason's own row is the only one left, at index 0.
    reason.CliFor = PartyKind::None;
    // The tax on 100 is 22, of which 40 percent, 8.8, cannot be deducted. Kind 9 is the deductible
    // rest, 13.2; kind 10 is the cost with the lost tax, 108.8; kinds 7 and 8 are half of that,
    // 54.4 each; kind 11 is the whole tax.
    for (auto [kind, total] :
         {std::pair{1, 0.0}, {3, 100}, {6, 122}, {7, 54.4}, {8, 54.4}, {9, 13.2}, {10, 108.8}, {11, 22}}) {
        reason.Conti[1].TipoImporto = static_cast<AmountKind>(kind);
        EXPECT_NEAR(generated().at(0).ImportoTotale, total, 1e-9) << kind;
    }
    // Without a VAT code there is no rate to compute with: the row remains, but as a plain
    // movement of 0. The two spaces in the expected text enclose an empty description.
    reason.IvaAutomazioni.clear();
    for (const int kind : {7, 8, 9, 10}) {
        reason.Conti[1].TipoImporto = static_cast<AmountKind>(kind);
        EXPECT_THAT(described(generated()), ElementsAre("01002****** A  0")) << kind;
    }
    reason.Conti[1].TipoImporto = AmountKind::ComputedVatRow;
    EXPECT_THAT(described(generated()), ElementsAre("01002****** A  0"));

    reason.Conti = {{{"a", "D", AmountKind::Typed},
                     {"b", "A", AmountKind::Cost},
                     {"c", "A", AmountKind::Typed},
                     {"d", "A", AmountKind::Total}}};
    TMovimenti plain;
    // The last argument fills the first typed row, and the next typed row gets 0. The cost row is
    // left out, and the total row takes 122.
    module.AggiungiMovimentiCausale(plain, reason, {122, 100}, 7);
    EXPECT_THAT(described(plain), ElementsAre("a D  7", "c A  0", "d A  122"));
}

TEST_F(Accounting, DustGivesABalancedEntryNoSide)
{
    // In binary, 0.1 + 0.2 is slightly more than 0.3, so the sums have to be rounded before a side
    // is chosen. The VAT row has no account and stays out of the balance, but adds 10 + 2.2 to
    // `vatMovements`.
    TMovimenti movements = {{.Segno = "D", .ImportoTotale = 0.1},
                            {.Segno = "D", .ImportoTotale = 0.2},
                            {.Segno = "A", .ImportoTotale = 0.3},
                            {.Segno = "D", .Imponibile = 10, .CodiceIva = "22", .Imposta = 2.2}};
    TQuadratura sums = module.CalcolaQuadratura(movements);
    EXPECT_EQ(sums.side, "");
    EXPECT_EQ(sums.difference, 0);
    EXPECT_DOUBLE_EQ(sums.vatMovements, 12.2);
    // Once it has an account, its tax makes debit exceed by 2.2, and the side given is the one
    // that lacks the amount.
    movements.back().Conto = "01";
    EXPECT_EQ(module.CalcolaQuadratura(movements).side, "A");
}

TEST_F(Accounting, ABalanceCountsFromTheLastClosing)
{
    addAccounts();
    addRegistration(1, "31/12/2023");
    addRegistration(2, "01/01/2024");
    // The rows go in backwards, and `OttieniMovimentiPNota` returns them by row number. Code 0
    // stands for no VAT, while the unknown code 99 still makes a VAT movement.
    sql("insert into PNOTAMOV values (1, 1, 'X', 'D', null, null, null, 1000, null);"
        "insert into PNOTAMOV values (2, 3, 'X', 'D', 1, 99, 2, 100, null);"
        "insert into PNOTAMOV values (2, 2, 'X', 'A', 100, 22, 22, 122, null);"
        "insert into PNOTAMOV values (2, 1, 'X', 'A', null, 0, null, 18, null)");
    EXPECT_THAT(described(module.OttieniMovimentiPNota(2)),
                ElementsAre("X A CONTO NON RICONOSCIUTO 18", "X A IVA 22 100+22", "X D SCONOSCIUTA 1+2"));
    // The known VAT code counts with its tax, 22, and the unknown one with its total, 100: 1000 +
    // 100 - 22 - 18 = 1060.
    EXPECT_EQ(module.CalcolaSaldo("X").amount, 1060);

    sql("insert into LOGCHIUAPECONT values ('2023-12-31', '2024-01-01'); insert into LOGCHIUAPECONT values ('2022-12-31', null);"
        "insert into LOGCHIUAPECONT values (null, null)");
    // A closing counts only if it lies before the date asked for, and rows without a closing date
    // are passed over.
    EXPECT_EQ(module.DataUltimaChiusura({2023, 12, 31}), QDate(2022, 12, 31));
    // The registration made on the closing day itself falls out with its 1000, which leaves 100 -
    // 22 - 18 = 60 in debit. By default the side returned is the opposite one, which would bring
    // the account to zero; the setting turns it to the side of the excess.
    EXPECT_EQ(module.CalcolaSaldo("X").amount, 60);
    EXPECT_EQ(module.CalcolaSaldo("X").side, "A");
    setSetting("ColonnaRiportoSaldo", "1");
    EXPECT_EQ(module.CalcolaSaldo("X").side, "D");
    EXPECT_EQ(module.CalcolaSaldo("Y").side, "");
}

TEST_F(Accounting, OneCalculatorSeesEachComputationsCommittedMovements)
{
    addAccounts();
    addRegistration(1, "10/03/2024");
    addRegistration(2, "20/03/2024");
    sql("insert into PNOTAMOV values (1, 1, 'X', 'D', null, null, null, 150.5, null);"
        "insert into PNOTAMOV values (1, 2, 'X', 'A', 100, 22, 22, 122, null);"
        "insert into PNOTAMOV values (2, 1, 'X', 'A', null, null, null, 178, null)");
    TCalcoloProgrPConti calculator(session().IBDatabase1);

    // Credit is 22 + 178 = 200, and 200 - 150.5 leaves 49.5 on the credit side; the other balance
    // stays 0.
    const TProgrPConti totals = calculator.CalcolaProgressivi("X");
    EXPECT_DOUBLE_EQ(totals.debit, 150.5);
    EXPECT_DOUBLE_EQ(totals.credit, 200) << "the VAT movement counts with its VAT alone";
    EXPECT_EQ(totals.debitBalance, 0);
    EXPECT_DOUBLE_EQ(totals.creditBalance, 49.5);

    // Both ends of the period are included, so one day can be asked for: 150.5 - 22 = 128.5.
    const TProgrPConti march10 = calculator.CalcolaProgressivi("X", {2024, 3, 10}, {2024, 3, 10});
    EXPECT_DOUBLE_EQ(march10.debitBalance, 128.5);
    EXPECT_EQ(march10.creditBalance, 0);

    // The calculator was made before this row and must still count it: the missing 49.5 now
    // squares the account. `noDate` leaves the period open at its start.
    sql("insert into PNOTAMOV values (2, 2, 'X', 'D', null, null, null, 49.5, null)");
    const TProgrPConti squared = calculator.CalcolaProgressivi("X", noDate, {2024, 3, 20});
    EXPECT_DOUBLE_EQ(squared.debit, 200);
    EXPECT_EQ(squared.debitBalance + squared.creditBalance, 0);
    EXPECT_EQ(calculator.CalcolaProgressivi("Y").debit, 0);
}

TEST_F(Accounting, EverySearchOpensOnItsTable)
{
    addAccounts();
    sql("insert into REGIVA (CODICE, NUMERO) values ('A', 1); insert into REGIVA (CODICE, NUMERO) values ('A', 2)");
    const auto enter = [](QWidget* dialog) { press(dialog, Qt::Key_Return); };
    // A search blocks in its dialog until it closes, so the answer is arranged before each call.
    onNextDialog(enter);
    EXPECT_EQ(module.RicercaConto("", TTipoConto::SubAccount), "01002000003");
    onNextDialog(enter);
    // The dialog opens on the register passed in: Return picks number 2, although number 1 comes
    // first.
    EXPECT_EQ(module.RicercaRegIva("A", "2"), (accounting::VatRegister{"A", 2}));

    using Module = TDataModuleContabF;
    for (const auto search : {&Module::RicercaCausale, &Module::RicercaPagamento, &Module::RicercaCliente,
                              &Module::RicercaFornitore, &Module::RicercaCodiceIva, &Module::RicercaCauPagC,
                              &Module::RicercaCauPagF, &Module::RicercaIvaMesi}) {
        onNextDialog([](QWidget* dialog) { click(dialog, "ButtonCancel"); });
        // The starting code contains characters that have a meaning in the XML request; the dialog
        // has to open all the same, and a cancelled search returns an empty code.
        EXPECT_EQ((module.*search)("<&"), "");
    }
    // The request is compared whole, since the form reads its table, columns, filter and starting
    // row from it. The less-than sign arrives escaped, and the filter's quotes are acute accents.
    EXPECT_EQ(
        accounting::searchRequest(accounting::Search::VatMonths, {"<"}, TTipoConto::Account),
        "<QZVForm><NomeTabella>IVAMESI</NomeTabella><CodiceProgettoForm>519</CodiceProgettoForm><SituazioneForm>50</SituazioneForm>"
        "<CodiceProgetto>519</CodiceProgetto><SituazioneQZVGrid>51</SituazioneQZVGrid><CampiRic>"
        "<CampoRic><Nome>ANNO</Nome><Etichetta>Anno</Etichetta></CampoRic><CampoRic><Nome>MESE</Nome><Etichetta>Mese</Etichetta></CampoRic>"
        "</CampiRic><FocusIniziale>ANNO</FocusIniziale><CampiRitorno><CampoRitorno>ID</CampoRitorno></CampiRitorno>"
        "<Filtro><Query>´2´</Query><CampoFiltro>TIPO</CampoFiltro></Filtro>"
        "<PosizionaCampo><Campo><NomeCampo>ID</NomeCampo><ValoreCampo>&lt;</ValoreCampo></Campo></PosizionaCampo></QZVForm>");
}

TEST_F(Accounting, APrintHeaderHasOneRow)
{
    const auto kind = module.StrToTipoIntestazioneStampa("BILANCI");
    module.ScriviIntestazioneStampa({"a", "b"}, kind);
    module.ScriviIntestazioneStampa({"L'IVA", ""}, kind);
    // Kinds are told apart by case: the lower-case name is not recognised, and writing under it
    // leaves the table as it was.
    module.ScriviIntestazioneStampa({"x", "y"}, module.StrToTipoIntestazioneStampa("bilanci"));
    // The second header replaced the first. Its apostrophe was stored as an acute accent, which
    // reading does not turn back, and its empty line became null.
    EXPECT_THAT(rows("select * from INTSTMP"), ElementsAre("BILANCI|L´IVA|null"));
    EXPECT_EQ(module.LeggiIntestazioneStampa(kind).first, "L´IVA");
}

TEST_F(Accounting, AnExportOpensWithTheUsersOwnProgram)
{
    // The space and the semicolon show that the path reaches the program as one argument: the
    // viewer script creates exactly the file it is given.
    const QString content = installation.path("bilancio 2024; ls.xls");
    // User -1 holds the paths shared by the company, and user 1 the session's own.
    sql("insert into PERCORSIPROGRAMMI values (-1, 'EXCEL', 'B', '', :shared); insert into PERCORSIPROGRAMMI values (1, 'EXCEL', 'B', :program, :content);"
        "insert into PERCORSIPROGRAMMI values (1, 'WORD', 'B', '/missing', :content); insert into PERCORSIPROGRAMMI values (1, 'NOTEPAD', 'B', '', '/missing/a')",
        {{"shared", installation.path("tutti.xls")},
         {"content", content},
         {"program", installation.script("viewer", "touch \"$1\"")}});
    EXPECT_EQ(module.CaricaNomeFileExport(Scope::Company, ProgramKind::Excel, "B"),
              installation.path("tutti.xls"));
    EXPECT_FALSE(module.FileDaAprireDopoExport(Scope::Company, ProgramKind::Excel, "B"));
    EXPECT_TRUE(module.ApriFile(Scope::User, ProgramKind::Excel, "B"));
    // The program runs on its own after `ApriFile` returns, so its file may take a moment to
    // appear.
    EXPECT_TRUE(eventually([&] { return TFile::Exists(content); }));

    // Each fails at a different step: no row for the program, a program that does not exist, and a
    // content path whose folder is missing. The last complaint names the folder, not the file.
    for (const ProgramKind program : {ProgramKind::NotepadPlus, ProgramKind::Word, ProgramKind::Notepad})
        EXPECT_FALSE(module.ApriFile(Scope::User, program, "B"));
    EXPECT_THAT(
        user.read(),
        ElementsAre(
            "Si prega di specificare i percorsi su PERCORSIPROGRAMMI per UTENTE: \"1\" PROGRAMMMA: \"NOTEPADPLUS\" CONTENUTO: \"B\"",
            HasText("\r(Programma \"/missing\" non trovato)"),
            HasText("\r(Percorso contenuto \"/missing/\" non trovato)")));
}

} // namespace
} // namespace torvi::test
