/*
 * Exercises the in-memory, table, query and file datasets, and the view over them, through the
 * db::Dataset interface they share. The tests build on a fixture whose table T lives in the
 * company database, while table files are created in the installation's folders. Expected rows are
 * mostly read through column(), which walks the dataset and so moves its cursor. The last two
 * tests turn to table files alone: column types, key, refusal to delete while open, and the write
 * lock against another process.
 */
#include "platform/dataset/MemoryDataset.h"
#include "platform/dataset/QueryDataset.h"
#include "platform/dataset/TableDataset.h"
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "platform/tables/TableFile.h"
#include "platform/text/Italian.h"
#include "platform/ui/DatasetView.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"

namespace torvi::test {
namespace {

using enum db::FieldType;

// Reads one field of the rows in their current order and filter. It leaves the cursor past the
// last row, so a caller that goes on reading the current row has to call first() or locate()
// again.
QStringList column(db::Dataset& rows, const char* field)
{
    QStringList texts;
    for (rows.first(); !rows.eof(); rows.next())
        texts << rows.text(field);
    return texts;
}

class Datasets : public CompanyTest {
protected:
    Datasets() { sql("create table T (ID integer not null primary key, NAME varchar(5))"); }

    // Inserts the rows in a single block on the server instead of one statement per row. IDs run
    // from 1 to count and names are 'N' followed by the ID: fill(1000) ends with N1000, which just
    // fits varchar(5), so a count above 9999 would overflow NAME. The block has semicolons of its
    // own, hence the change of terminator around it.
    void fill(int count)
    {
        sql(QString(
                "set term ^; execute block as declare I integer = 0; begin while (I < %1) do begin I = I + 1; "
                "insert into T values (:I, 'N' || :I); end end^")
                .arg(count));
    }

    db::Transaction& transaction() { return session().IBTransaction1; }
};

TEST_F(Datasets, EveryKindEditsAlike)
{
    const db::Fields fields = {{"ID", Integer}, {"NAME", Text, 5}};
    db::MemoryDataset memory(fields);
    db::TableDataset table(transaction(), "t");
    db::TableFile file(installation.path("tables"), "T.DB");
    file.createTable(fields, {"ID"});

    // The same steps run against the three kinds, so a difference between them fails here. The
    // table is opened as "t" although it was created as T.
    for (db::Dataset* rows : std::initializer_list<db::Dataset*>{&memory, &table, &file}) {
        rows->open();
        for (const int id : {1, 2, 3})
            rows->appendRow({{"ID", id}, {"NAME", "a"}});
        // The ID is given as text and the name in the other case: "2" has to match the integer 2,
        // and "A" matches "a" because of the option.
        ASSERT_TRUE(rows->locate({{"ID", "2"}, {"NAME", "A"}}, Qt::CaseInsensitive));
        rows->edit();
        rows->set("NAME", "b");
        // Moving away stores the pending edit: no explicit post is made, yet "b" is expected
        // below. The edit of row 3 is cancelled instead, so "lost" must not show up.
        rows->next();
        rows->edit();
        rows->set("NAME", "lost");
        rows->cancel();
        // A search without a match reports false and does not throw.
        EXPECT_FALSE(rows->locate({{"ID", 9}}));
        rows->first();
        rows->remove();
        // Reopening makes the table and the file read back what they stored. The memory dataset is
        // left open, as its rows have no storage behind them here.
        if (rows != &memory) {
            rows->close();
            rows->open();
        }
        // Row 1 was removed, leaving 2 with "b" and 3 with "a". By NAME the IDs therefore come as
        // 3, 2, and the filter ID < 3 then keeps 2 alone.
        EXPECT_THAT(column(*rows, "NAME"), ElementsAre("b", "a"));
        rows->sortBy({"NAME"});
        EXPECT_THAT(column(*rows, "ID"), ElementsAre("3", "2"));
        rows->setFilter([](const db::Record& row) { return row.integer("ID") < 3; });
        EXPECT_THAT(column(*rows, "ID"), ElementsAre("2"));
    }
}

TEST_F(Datasets, AQueryFetchesLazilyAndForwardOnlyHoldsOneRow)
{
    fill(1000);
    db::QueryDataset query(transaction(), "select * from T where ID > :least order by ID", {{"least", 0}});
    query.open();
    // Opening fetches just the first row. Locating N10 reads on until it matches, so ten rows have
    // been fetched and the other 990 stay on the server.
    EXPECT_EQ(query.fetchedRows(), 1);
    EXPECT_TRUE(query.locate({{"NAME", "N10"}}));
    EXPECT_EQ(query.fetchedRows(), 10);
    EXPECT_THAT(errorOf([&] { query.updateRow({{"NAME", "x"}}); }), HasText("sola lettura"));

    query.close();
    query.setForwardOnly(true);
    query.open();
    // column() passes over 1000 rows, but in forward-only mode the dataset keeps the current one
    // and drops those before it, so the count stays at 1.
    EXPECT_EQ(column(query, "ID").size(), 1000);
    EXPECT_EQ(query.fetchedRows(), 1);
}

TEST_F(Datasets, AViewAndItsDatasetFollowEachOther)
{
    fill(1000);
    db::TableDataset table(transaction(), "T");
    ui::DatasetView view;
    view.setDataset(&table);
    table.open();
    activate(&view);
    // Showing the view must not pull in the whole table; the limit leaves room for the rows on
    // screen and some read ahead.
    EXPECT_LT(table.fetchedRows(), 300);

    press(&view, Qt::Key_Down);
    EXPECT_EQ(table.integer("ID"), 2);
    table.locate({{"ID", 700}});
    EXPECT_EQ(view.currentIndex().data().toString(), "700");
    // The new order is that of text, so N1 is followed by N10 and not by N2. That next() lands on
    // ID 10 shows that the change of order moved the dataset from row 700 to the first row.
    table.setIndexFieldNames({"NAME"});
    EXPECT_EQ(rowsOf(view.model()).first(), "1|N1");
    table.next();
    EXPECT_EQ(view.currentIndex().data().toString(), "10");
}

TEST_F(Datasets, ATableFileKeepsItsTypesKeyAndLock)
{
    const QDateTime stamp = text::wallClock({2024, 5, 6}, {7, 8, 9, 10});
    db::TableFile file(installation.path(), "R.DB");
    file.createTable({{"Giorno", Date}, {"Ora", Timestamp}, {"Importo", Float}, {"Testo", Text, 3}},
                     {"Giorno"});
    // The later date goes in first, so the order checked below comes from the key. The second row
    // also converts its values: a date given as text, an integer for a Float field, and four
    // letters cut to the three that Testo holds.
    file.inBatch([&] {
        file.appendRow({{"Giorno", QDate(2024, 2, 1)}});
        file.appendRow({{"Giorno", "31/01/2024"}, {"Ora", stamp}, {"Importo", 2}, {"Testo", "àbcd"}});
    });
    // The second row repeats the key 1 February 2024. The failure undoes the whole batch,
    // including the valid row of 2025, which is why the file still lists two dates.
    EXPECT_THROW(file.inBatch([&] {
        file.appendRow({{"Giorno", QDate(2025, 1, 1)}});
        file.appendRow({{"Giorno", QDate(2024, 2, 1)}});
    }),
                 Error);

    file.open();
    EXPECT_THAT(column(file, "Giorno"), ElementsAre("31/01/2024", "01/02/2024"));
    file.first();
    EXPECT_EQ(file.dateTime("Ora"), stamp);
    EXPECT_EQ(file.value("Importo"), 2.0);
    EXPECT_EQ(file.text("Testo"), "àbc");

    // The name in another case reaches the same file. A second open is allowed, whereas deleting
    // is refused while the file is in use.
    db::TableFile second(installation.path(), "r.db");
    EXPECT_NO_THROW(second.open());
    EXPECT_THAT(errorOf([&] { second.deleteTable(); }), HasText("è in uso"));

    // An existing file that is not a table must be refused and keep its content, even when the
    // caller asks to create a table there.
    const QString foreign = installation.write("P.DB", "another program's table");
    EXPECT_THAT(errorOf([&] {
                    db::TableFile(installation.path(), "P.DB").createTable({{"A", Text}});
                }),
                HasText("formato"));
    EXPECT_EQ(files::read(foreign), "another program's table");
}

// Closing a descriptor of a file drops all that the process holds of SQLite's locks on it.
TEST_F(Datasets, ATableFileKeepsItsWriteLockWhileOtherOpensOfItClose)
{
    db::TableFile file(installation.path(), "L.DB");
    file.createTable({{"N", Integer}});
    // Tries the insert from a separate process, because the lock has to hold against other
    // programs. With timeout=0 Python gives up at once on a locked file and exits with an error,
    // which makes succeeded() false.
    const auto writtenElsewhere = [&] {
        return process::run({"/usr/bin/python3",
                             {"-c",
                              "import sqlite3, sys\n"
                              "with sqlite3.connect(sys.argv[1], timeout=0) as table:\n"
                              "    table.execute('insert into ROWS values (9)')",
                              file.path()}})
            .succeeded();
    };
    file.inBatch([&] {
        file.appendRow({{"N", 1}});
        // The temporary is opened and destroyed within this statement, while the batch still has
        // its write pending.
        db::TableFile(installation.path(), "L.DB").open();
        EXPECT_THAT(errorOf([&] { db::TableFile(installation.path(), "L.DB").deleteTable(); }),
                    HasText("è in uso"));
        EXPECT_FALSE(writtenElsewhere());
    });
    // Once the batch has ended the same insert goes through, which shows that the refusal above
    // came from the lock and not from the script.
    EXPECT_TRUE(writtenElsewhere());
}

} // namespace
} // namespace torvi::test
