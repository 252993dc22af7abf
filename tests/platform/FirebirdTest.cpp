/*
 * Tests the Firebird layer against a real database: values sent and read back, conversion of
 * Italian text, statement descriptions, transaction modes, locks and isolation. The fixture
 * creates a table T with two rows and holds one connection with one transaction, which the tests
 * use as the unit of work under test. Helpers such as lockWith() and otherWorkstation() supply the
 * competing side. What one transaction sees depends on when its view began and on what others have
 * committed, so the order of statements matters in the tests about views and locks.
 */
#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Italian.h"
#include "platform/ui/Actions.h"
#include "support/CompanyTest.h"

#include <csignal>
#include <ctime>

namespace torvi::test {
namespace {

/// The process's time zone, for as long as it lives.
class LocalZone {
public:
    // Saves the previous setting first. The C library notices a changed TZ through tzset().
    explicit LocalZone(const char* name) : usual_(qgetenv("TZ"))
    {
        qputenv("TZ", name);
        ::tzset();
    }
    ~LocalZone()
    {
        // An unset variable differs from an empty one, so it is removed again instead of being set
        // to an empty text.
        usual_.isNull() ? qunsetenv("TZ") : qputenv("TZ", usual_);
        ::tzset();
    }

private:
    // Null if TZ was not set before.
    QByteArray usual_;
};

class Firebird : public CompanyTest {
protected:
    Firebird()
    {
        // The two rows fill ID and CODE alone; the other columns are null. Tests rely on this, for
        // instance where SMALL must be null after a rollback.
        sql("create table T (ID integer not null primary key, CODE varchar(5), SMALL smallint, BIG bigint, "
            "PRICE decimal(15, 3), RATIO double precision, BORN date, STAMP timestamp, NOTE blob sub_type text, RAW blob);"
            "create index T_CODE on T (CODE);"
            "insert into T (ID, CODE) values (1, 'ABCDE'); insert into T (ID, CODE) values (2, 'B')");
    }

    int count(db::Transaction& transaction) { return transaction.scalar("select count(*) from T").integer(); }

    db::Connection database{installation.company()};
    // Declared after the connection it works on, because members are built in this order and
    // destroyed in the reverse one.
    db::Transaction transaction{database};
};

TEST_F(Firebird, EveryTypeComesBackAsItWent)
{
    // The values sit at the edges of their types. 9007199254740993 is 2^53 + 1, which a double
    // cannot hold; 70000 letters à take 140000 bytes in UTF-8, more than one blob segment can
    // carry; and the bytes start with a zero, so their length is given explicitly. The parameters
    // are in upper case and the statement in lower case, so names must match regardless of case.
    const db::Params values = {{"ID", 3},
                               {"CODE", "è€'%"},
                               {"SMALL", -7},
                               {"BIG", 9'007'199'254'740'993},
                               {"PRICE", -12.345},
                               {"RATIO", 0.1},
                               {"BORN", QDate(2024, 2, 29)},
                               {"STAMP", text::wallClock({2024, 12, 31}, {23, 59, 58, 123})},
                               {"NOTE", QString(70'000, u'à')},
                               {"RAW", QByteArray("\0\x81\xff", 3)}};
    const QString insert =
        "insert into T values (:id, :code, :small, :big, :price, :ratio, :born, :stamp, :note, :raw)";
    db::Statement statement(transaction, insert);
    EXPECT_EQ(statement.execute(values), 1);
    const auto row = transaction.first("select * from T where ID = 3");
    for (const db::Param& sent : values)
        EXPECT_EQ(row->value(sent.name), sent.value) << sent.name;

    db::Params nulls = values;
    // ID is the primary key and cannot be null, so it gets a new number.
    for (db::Param& param : nulls)
        param.value = param.name == u"ID" ? db::Value(4) : db::null;
    // The prepared statement runs a second time, so nothing of the first set of values may linger
    // where a null is sent.
    statement.execute(nulls);
    transaction.commit();
    EXPECT_THAT(rows("select * from T where ID = 4"),
                ElementsAre("4|null|null|null|null|null|null|null|null|null"));
}

TEST_F(Firebird, ConvertsItalianTextsOnTheClient)
{
    // The texts are converted to the type of their column: "1,5" becomes 1.5, the date is read day
    // first, and an empty text becomes null for a number.
    transaction.execute("update T set PRICE = :price, BORN = :born, SMALL = :small",
                        {{"price", "1,5"}, {"born", "02/03/2024"}, {"small", ""}});
    const auto row = transaction.first("select PRICE, BORN, SMALL from T");
    EXPECT_EQ(row->number(0), 1.5);
    EXPECT_EQ(row->date(1), QDate(2024, 3, 2));
    EXPECT_TRUE(row->isNull(2));
    EXPECT_THAT(errorOf([&] {
                    // A dot for thousands is refused, not guessed at.
                    transaction.execute("update T set PRICE = :p", {{"p", "1.000,5"}});
                }),
                HasText("non è un numero valido"));
}

TEST_F(Firebird, AMomentThatTheClockSkipsInSpringReadsBackAsItWasWritten)
{
    // In Rome the clock jumps from 02:00 to 03:00 on 29 March 2026, so 02:30 does not exist that
    // day, and on 25 October 02:30 comes twice. A timestamp column has no zone, so passing through
    // local time must not shift these values. The first is written by the server from a literal,
    // the others go through the client's conversion.
    const LocalZone rome("Europe/Rome");
    transaction.execute("update T set STAMP = '2026-03-29 02:30:00' where ID = 1");
    transaction.execute("update T set STAMP = :typed where ID = 2", {{"typed", "25/10/2026 02:30"}});
    transaction.execute("insert into T (ID, STAMP) values (3, :typed)", {{"typed", "29/03/2026 02:59:59"}});
    transaction.commit();
    EXPECT_THAT(rows("select STAMP from T order by ID"),
                ElementsAre("29/03/2026 02:30:00", "25/10/2026 02:30:00", "29/03/2026 02:59:59"));
}

TEST_F(Firebird, AValueLargerThanItsColumnFindsNothingAndIsNeverStored)
{
    // The text is ABCDE padded with F, so 6 gives ABCDEF. If a value were cut to the five
    // characters of the column it would match row 1; the lengths up to 50000 make sure that long
    // ones are not cut either.
    for (const int length : {6, 300, 20'000, 50'000})
        EXPECT_FALSE(transaction.first("select 1 from T where CODE = :c",
                                       {{"c", QString("ABCDE").leftJustified(length, u'F')}}));
    // The number exceeds a 32-bit integer. In a comparison that means no match, not an error.
    EXPECT_FALSE(transaction.first("select 1 from T where ID = :id", {{"id", 5'000'000'001}}));
    // The pattern has seven characters for a column of five and must still reach the server whole.
    EXPECT_TRUE(transaction.first("select 1 from T where CODE like :c", {{"c", "%ABCDE%"}}));
    // When writing, a value that does not fit is an error and is not shortened: six characters for
    // varchar(5), and 70000 where a smallint ends at 32767.
    EXPECT_THROW(transaction.execute("update T set CODE = :c", {{"c", "ABCDEF"}}), db::DatabaseError);
    EXPECT_THROW(transaction.execute("update T set SMALL = :s", {{"s", 70'000}}), db::DatabaseError);
}

TEST_F(Firebird, DescribesWithoutRunning)
{
    // The statement is prepared but not executed, so the division by zero does no harm. The :no
    // inside the literal and the one in the comment are not parameters.
    const db::Statement statement(transaction,
                                  "select ID, CODE as ID, PRICE, 1 / 0 from T where CODE = ':no' /* :no */");
    // Two columns are called ID; the second gets a number so that a lookup by name stays
    // unambiguous. A computed column has no origin.
    EXPECT_EQ(statement.field(1).name, "ID1");
    EXPECT_EQ(statement.field(1).origin(), "T.CODE");
    EXPECT_EQ(statement.field(1).size, 5);
    EXPECT_EQ(statement.field("price").scale, 3);
    EXPECT_EQ(statement.field(3).origin(), "");

    sql("set term ^; create procedure P (A integer, B integer) returns (C integer) as begin C = :A; suspend; end^");
    // The procedure was created after this transaction began, so it starts again to see it.
    transaction.restart();
    EXPECT_THAT(db::catalogue::procedureParameters(transaction, "P").inputs, ElementsAre("A", "B"));
    EXPECT_THAT(db::catalogue::primaryKey(transaction, "T"), ElementsAre("ID"));
    EXPECT_THAT(errorOf([&] { transaction.execute("select NOPE from T"); }), HasText("NOPE"));
}

TEST_F(Firebird, MasksReachTheServer)
{
    // The transaction asks the server about itself: isolation, lock timeout and read-only flag, as
    // one text.
    const QString own = "select MON$ISOLATION_MODE || ' ' || MON$LOCK_TIMEOUT || ' ' || MON$READ_ONLY "
                        "from MON$TRANSACTIONS where MON$TRANSACTION_ID = current_transaction";
    // A transaction is started per mask and lasts for one query. Adding 256 to 132 changes nothing
    // but the last figure, so "1 0 0" becomes "1 0 1". The masks 0 and 1 give the same result.
    for (auto [mask, seen] :
         {std::pair{132, "1 0 0"}, {163840, "2 5 0"}, {0, "1 5 0"}, {1, "1 5 0"}, {132 | 256, "1 0 1"}})
        EXPECT_EQ(db::Transaction(database, mask).scalar(own).text(), seen) << mask;
    EXPECT_THAT(transaction.parameterNames(), ElementsAre("isc_tpb_concurrency", "isc_tpb_nowait"));
}

TEST_F(Firebird, ANoWaitWriteMeetsAnotherConnectionsLockAtOnceAndLearnsItsTransaction)
{
    // The lock lasts as long as this object, so it has to outlive the loop.
    const auto lock = lockWith("update T set CODE = 'X' where ID = 1");
    const qint64 holder = lock->scalar("select current_transaction from RDB$DATABASE").bigInteger();
    for (const char* write :
         {"update T set CODE = 'Y' where ID = 1", "select ID from T where ID = 1 with lock"}) {
        try {
            transaction.execute(write);
            // Reached only if the write went through, which would mean that the lock was not
            // respected.
            ADD_FAILURE() << write;
        } catch (const db::DatabaseError& error) {
            EXPECT_TRUE(error.isLockConflict()) << write;
            EXPECT_EQ(error.concurrentTransaction(), holder) << write;
        }
        transaction.rollback();
    }
}

TEST_F(Firebird, AnActionSeesOthersRowsWithoutClosingACursorOrDroppingWork)
{
    db::Transaction window(database, db::mask::noWait, db::View::PerAction);
    // The cursor is opened before the changes and stays open through the refreshes, to be read on
    // at the end.
    db::Statement cursor = window.select("select ID from T order by ID");
    ASSERT_TRUE(cursor.next());
    // Fixes the view of the plain transaction at two rows before the other workstation adds its
    // own.
    EXPECT_EQ(count(transaction), 2);

    db::Transaction other(otherWorkstation());
    other.execute("insert into T (ID) values (3)");
    other.commit();
    EXPECT_EQ(count(window), 2);
    // Outside an action the window still saw two rows. guarded() begins one, and with
    // View::PerAction the window then sees what others have committed.
    ui::guarded([&] { EXPECT_EQ(count(window), 3); });
    EXPECT_EQ(count(transaction), 2) << "a unit of work keeps its view";

    window.execute("insert into T (ID) values (4)");
    // Renewing the view must keep the window's own uncommitted row: three committed rows and this
    // one make four.
    ui::guarded([&] { EXPECT_EQ(count(window), 4); });
    EXPECT_EQ(scalar("select count(*) from T"), 3) << "pending work stays pending";
    window.rollbackRetaining();
    EXPECT_EQ(count(window), 3);

    // The cursor goes on from where it stood and ends after row 2. Row 3 was committed after it
    // was opened and is not part of its result.
    ASSERT_TRUE(cursor.next());
    EXPECT_EQ(cursor.integer(0), 2);
    EXPECT_FALSE(cursor.next());
}

TEST_F(Firebird, EndingATransactionUnderACursorReallyEndsItsWork)
{
    // The rollback must come first: it expects SMALL to be null, which would no longer hold after
    // the round that commits 9.
    for (const bool commits : {false, true}) {
        db::Statement cursor = transaction.select("select ID from T");
        transaction.execute("update T set SMALL = 9 where ID = 1");
        commits ? transaction.commitRetaining() : transaction.rollback();
        EXPECT_EQ(scalar("select SMALL from T where ID = 1"), commits ? db::Value(9) : db::null);
        // The update touches the whole table, so it succeeds only if the ended transaction has
        // left no lock behind, even though the cursor is still open.
        EXPECT_NO_THROW(std::ignore = lockWith("update T set ID = ID"));
        EXPECT_TRUE(cursor.next());
    }
}

TEST_F(Firebird, StatementsOutliveTheirConnectionHarmlessly)
{
    db::Statement cursor = transaction.select("select ID from T");
    transaction.execute("delete from T");
    database.close();
    EXPECT_THROW(cursor.next(), Error);
    EXPECT_EQ(errorOf([&] { count(transaction); }), "Il database non è connesso");
    database.open(installation.company());
    // The statement survives the reconnection and runs again. It finds both rows, because the
    // delete was not committed before the connection closed.
    EXPECT_EQ(cursor.all().size(), 2u);
}

TEST_F(Firebird, LeavesTheHostsSignalsAlone)
{
    // Passing null as the new action makes this a query that changes nothing.
    struct sigaction action {};
    ::sigaction(SIGTERM, nullptr, &action);
    EXPECT_EQ(action.sa_handler, SIG_DFL);
}

TEST(SqlNames, CannotChangeAStatement)
{
    // A simple name is put in upper case, as Firebird does with unquoted names, while one with
    // other characters is quoted as it stands.
    EXPECT_EQ(db::quotedName("ordc"), "\"ORDC\"");
    EXPECT_EQ(db::quotedName("a b; drop"), "\"a b; drop\"");
    // Empty names, names with a quote or a line break, and names above 31 characters (the last has
    // 35) are refused instead of being altered.
    for (const char* name : {"", "A\" or \"1", "A\nB", "A_NAME_THAT_IS_LONGER_THAN_31_CHARS"})
        EXPECT_THROW(db::quotedName(name), Error) << name;
}

} // namespace
} // namespace torvi::test
