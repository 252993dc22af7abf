/*
 * Checks how a document header gets its number and is stored, from the plain proposal of the next
 * number to complete inserts and their failures. The fixture writes headers straight into the
 * tables, then the tests ask for a number or insert through the module and read the rows back. One
 * fixed day serves as the document date, because which stored numbers count depends on the year or
 * on the latest day. The last tests turn to transactions: a line is claimed in NUMBERING_CLAIMS
 * while its number is being given, and the claim must not outlive a commit or a refusal.
 */
#include "DocumentsTest.h"
#include "platform/files/Files.h"

namespace torvi::test {
namespace {

using enum documents::DocumentKind;

const QDate day(2024, 3, 5);
const QString insertFailed = "Errore interno: impossibile inserire un nuovo record";

class Headers : public DocumentsTest {
protected:
    /// Each document is "number" or "number@date"; an empty number is null.
    void store(documents::DocumentKind kind, const QString& line, const QStringList& stored)
    {
        // Everything after the '@' is the date, and without one the header falls on the common
        // day. So "0500@2023-12-31" stores 0500 in the year before, and "" stores a null number on
        // 5 March 2024.
        for (const QString& each : stored) {
            const QString date = each.section(u'@', 1);
            sql(text::format(
                    "insert into %s (ID, LINEA, NDOCUMENTO, DATADOCUMENTO) values (:id, :line, :number, :date)",
                    tablesOf(kind).header),
                {{"id", ++lastId_},
                 {"line", line},
                 {"number", db::nullIfEmpty(each.section(u'@', 0, 0))},
                 {"date", date.isEmpty() ? day : QDate::fromString(date, Qt::ISODate)}});
        }
    }

private:
    // Starts far above the IDs that the module draws, which begin at 1 in a new company, so that
    // headers stored by hand don't collide with inserted ones.
    int lastId_ = 1000;
};

TEST_F(Headers, NumbersByTheRulesOfTheLine)
{
    // A null in rules means that the line has no row in LINEE at all, and numbering then starts at
    // 0001. Otherwise the text completes the values of that row.
    const struct {
        documents::DocumentKind kind;
        // Null digits count as four, while zero digits start from a bare 1 whatever is stored.
        // Invoices and receipts come out with four digits even where the line asks for two or
        // none. Without an extension the suffix of the last number is carried on: 0012/A gives
        // 0013/A. Ten digits with '/ABC' give 0000000001/A, so the extension is cut.
        const char* rules; // digits, extension, from the latest day
        // Normally only the year of the day counts, so 0500 of 2023 and 0600 of 2025 are passed
        // over. With the third rule at 1 the latest day counts instead, even across the year: 0041
        // and 0040 of 31 December 2023 give 0042, and the older 0900 is ignored.
        QStringList stored;
        // The digits split number from suffix: 099924 at four digits is 0999 and 24, so 100024
        // follows. Past 9999 the numbers must be compared by value, as text would put 9999 above
        // 10001 and propose 10000 again. With the extension '24', 1000024 is 10000 and 24, which
        // gives 1000124.
        const char* next;
    } cases[] = {
        {DeliveryNote, nullptr, {}, "0001"},
        {DeliveryNote,
         "null, null, 0",
         {"0009", "0012/A", "", "0500@2023-12-31", "0600@2025-01-01"},
         "0013/A"},
        {DeliveryNote, "4, '/B', 0", {"0012/A", "0013"}, "0014/B"},
        {DeliveryNote, "2, null, 0", {"", "77@2023-05-05"}, "01"},
        {DeliveryNote, "0, '/X', 0", {"5"}, "1/X"},
        {DeliveryNote, "10, '/ABC', 0", {}, "0000000001/A"},
        {DeliveryNote, "4, null, 1", {"0900@2022-01-01", "0041@2023-12-31", "0040@2023-12-31"}, "0042"},
        {Invoice, "2, null, 0", {"0007"}, "0008"},
        {Receipt, "0, null, 0", {}, "0001"},
        {SupplierOrder, "4, null, 0", {"099924"}, "100024"},
        {PurchaseInvoice, "0, null, 0", {"0007"}, "1"},
        {IncomingNote, "4, null, 0", {"AB-77", "1000"}, "1001"},
        {PurchaseInvoice, "4, '/F', 0", {""}, "1000/F"},
        // Past the last number that the digits can hold
        {CustomerOrder, "4, null, 0", {"9999"}, "10000"},
        {CustomerOrder, "4, null, 0", {"9999", "10000", "10001"}, "10002"},
        {CustomerOrder, "4, null, 0", {"9999/A", "99999/A", "100000/A"}, "100001/A"},
        {DeliveryNote, "4, '24', 0", {"999924", "1000024"}, "1000124"},
        {DeliveryNote, "4, '/A', 0", {"9999/AB", "10000/A", "10001/A"}, "10002/A"},
        {DeliveryNote, "4, '/A', 1", {"9999/A@2024-01-01", "10000/A@2024-01-02"}, "10001/A"},
    };
    // Each case has a line of its own, L1, L2 and so on, so the headers of one case can't
    // influence the number of another.
    for (int index = 0; const auto& [kind, rules, stored, next] : cases) {
        const QString line = "L" + QString::number(++index);
        if (rules)
            insert("LINEE (NOME, NCIFRENUMDOC, ESTENSIONENUMERAZIONE, INCREMENTONUMDOCDATAPIUREC)",
                   {text::format("'%s', %s", line, rules)});
        store(kind, line, stored);
        EXPECT_EQ(nextNumber(session(), kind, line, day), next) << line;
    }
    // Lines match by their whole name: 0077 of "P|2024" must not make the next number of "P" 0078.
    store(Invoice, "P|2024", {"0077"});
    EXPECT_EQ(nextNumber(session(), Invoice, "P", day), "0001");
}

TEST_F(Headers, DrawsNumbersFromGenerators)
{
    // The next draws are 7 from MIO and 123 from NDOCUMENTODDTCOUNTER. The line writes the name in
    // lower case and still reaches MIO.
    sql("create generator MIO; set generator MIO to 6; set generator NDOCUMENTODDTCOUNTER to 122");
    insert("LINEE (NOME, NCIFRENUMDOC, ESTENSIONENUMERAZIONE, ABILITANUMERATORE, NOMENUMERATORE)",
           {"'G', 5, '/B', 1, 'mio'", "'BAD', 4, null, 1, 'MIO,1)--'"});
    EXPECT_EQ(module().NumeroDocumentoDDT("G", day), "00007/B");
    // The incoming note of the same line doesn't continue MIO, or it would be 00008/B.
    EXPECT_EQ(module().NumeroDocumentoDDTCar("G", day), "00001/B");
    EXPECT_THAT(errorOf([&] { module().InserisciDDT({"BAD", day}); }), HasText("non è un nome valido"));

    // The picking list takes 123 from its generator but the suffix /P from the last number of the
    // line. The default of 7 on PORTO shows that the insert writes null explicitly, since a column
    // left out would come back as 7.
    store(DeliveryNote, "LISTA", {"0003/P"});
    sql("alter table DDT alter PORTO set default 7");
    const auto list = module().InserisciDDTListaPrel({"LISTA", day});
    EXPECT_THAT(rows("select NDOCUMENTO, PORTO from DDT where ID = :id", {{"id", list}}),
                ElementsAre("0123/P|null"));
}

TEST_F(Headers, AreBornNumberedWithTheirFlagsAtZero)
{
    const documents::NewHeader header = {"L", day, "TIPO"};
    const QString common =
        "select ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPODOCUMENTO, OPERATORE, STAMPATO, SCARICATO, ";
    // The inserts run while this table is being built, before the first comparison. Each goes into
    // a different, empty table, which is why ID 1 is expected in every case.
    const std::tuple<std::optional<int>, const char*, const char*> cases[] = {
        {module().InserisciDDT(header), "FATTURATO, GENERARENOTEESENZIONE, SERDOC from DDT", "0|0|L00001"},
        {module().InserisciDDTCarDatiTrasporto(header), "FATTURATO, SERDOC from DDTCAR", "0|L00001"},
        {module().InserisciFattura(header), "PAGATO, REGISTRATO, ACC from FATTURE", "0|0|0"},
        {module().InserisciFatturaCar(header), "PAGATO, REGISTRATO, ACC from FATTURECAR", "0|0|0"},
        {module().InserisciOrdF(header), "FATTURATO, SERDOC from ORDF", "0|L00001"},
        {module().InserisciOrdC(header), "FATTURATO, SERDOC from ORDC", "0|L00001"},
        {module().InserisciCorrisp(header), "FATTURATO, GENERARENOTEESENZIONE from CORRISP", "0|0"},
    };
    for (const auto& [id, select, own] : cases) {
        EXPECT_EQ(id, 1) << select;
        EXPECT_THAT(rows(common + select), ElementsAre(QString("1|L|05/03/2024|0001|TIPO|1|0|0|") + own))
            << select;
    }

    // Stored under 2 the setting has no effect and the note becomes 0002. Stored under 1 it leaves
    // the number null.
    setSetting("NumDocDDT", "1", 2);
    module().InserisciDDT(header);
    setSetting("NumDocDDT", "1", 1);
    module().InserisciDDT({"L", day});
    EXPECT_THAT(rows("select NDOCUMENTO, TIPODOCUMENTO from DDT where ID > 1 order by ID"),
                ElementsAre("0002|TIPO", "null|null"));

    // The order is inserted in the caller's transaction and not committed, so a count from outside
    // still sees only the first order.
    db::Transaction own(session().IBDatabase1);
    EXPECT_EQ(module().InsertOrdC(own, header), 2);
    EXPECT_EQ(scalar("select count(*) from ORDC"), 1);
}

TEST_F(Headers, ReportWhatCannotBeNumberedOrStored)
{
    // Neither a null nor "A001" can be counted on from. The invoice reports this by throwing, the
    // order by returning no ID.
    store(Invoice, "L", {""});
    store(CustomerOrder, "L", {"A001"});
    EXPECT_THAT(errorOf([&] {
                    module().InserisciFattura({"L", day});
                }),
                HasText("non è un numero intero valido"));
    EXPECT_FALSE(module().InserisciOrdC({"L", day}));
    EXPECT_FALSE(module().InserisciFattura({"LINEA TROPPO LUNGA", day}));
    // Must stay between the two calls: the refused invoice writes no file, and the note with too
    // long a number does.
    EXPECT_FALSE(TFile::Exists("Errore.sql"));
    EXPECT_FALSE(module().InserisciDDTNum("NUMERO TROPPO LUNGO", {"L", day}));

    EXPECT_THAT(files::read("Errore.sql"), HasText("insert into DDT"));
    EXPECT_THAT(user.read(), ElementsAre(insertFailed, HasText("truncation"), insertFailed));
    EXPECT_EQ(scalar("select count(*) from FATTURE"), 1);
}

TEST_F(Headers, AreNumberedAfterOtherWritesInACompanyMadeBeforeLinesWereHeld)
{
    sql("drop table NUMBERING_CLAIMS");
    // Called before own is opened, so that nothing done here has to wait for the row that own
    // leaves uncommitted in LINEE.
    module();
    db::Transaction own(session().IBDatabase1);
    own.execute("insert into LINEE (NOME) values ('OWN')");
    EXPECT_EQ(errorOf([&] { module().InsertOrdC(own, {"L", day}); }), u"(no error)");
}

TEST_F(Headers, HoldTheirLineOnlyUntilTheNumberIsCommittedOrRefused)
{
    // As in a company made before lines were held.
    sql("drop table NUMBERING_CLAIMS");
    store(Invoice, "L", {""});
    store(CustomerOrder, "L", {"A001"});
    EXPECT_THAT(errorOf([&] {
                    module().InserisciFattura({"L", day});
                }),
                HasText("non è un numero intero valido"));
    // A claim left behind by the refused invoice would show here as a pending write of the shared
    // transaction.
    EXPECT_FALSE(session().IBTransaction1.hasPendingWrites());

    db::Transaction own(session().IBDatabase1);
    // An unrelated write of the caller. The refused order may undo its own claim but not this row,
    // which is looked for at the end, after the commit.
    own.execute("insert into LINEE (NOME) values ('OWN')");
    EXPECT_THAT(errorOf([&] {
                    module().InsertOrdC(own, {"L", day});
                }),
                HasText("non è un numero intero valido"));
    own.commit();
    EXPECT_TRUE(module().InserisciDDT({"L", day}));

    // A second connection claims the same keys, made of table and line. An insert would fail if
    // one of the claims were still held, be it after a refusal or after a commit.
    db::Transaction elsewhere(otherWorkstation());
    for (const char* line : {"FATTURE|L", "ORDC|L", "DDT|L"})
        EXPECT_EQ(errorOf([&] {
                      elsewhere.execute("insert into NUMBERING_CLAIMS values (:line)", {{"line", line}});
                  }),
                  u"(no error)")
            << line;
    EXPECT_EQ(scalar("select count(*) from LINEE where NOME = 'OWN'"), 1);
}

} // namespace
} // namespace torvi::test
