/*
 * Moves PROGMAG to the layout that has openings, and creates APERTUREMAG where it is missing. The
 * catalogue is read first and the whole upgrade planned as a list of steps; after one confirmation
 * they run in order, each committed on its own. The old rows wait in TMPPROGMAG meanwhile, so a
 * run that stops halfway is recognised from the tables it left and resumed at the next call.
 */
#include "warehouse/stock/LayoutUpgrade.h"

#include "platform/firebird/Catalogue.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"

namespace torvi::warehouse {
namespace {

using db::catalogue::hasColumn;
using db::catalogue::hasTable;

struct Column {
    const char* name;
    const char* type;
    bool isNew = false;
};

constexpr char quantity[] = "decimal(15, 2)";
constexpr char price[] = "decimal(15, 3)";

// Both layouts and the copied column list come from this array. A column not marked new must exist
// in the old table, or the copy fails; one marked new stays null unless rebuildTable() fills it.
constexpr Column columns[] = {
    {"ID", "integer not null"},
    {"MAGAZZINO", "integer"},
    {"IDAPERTURA", "integer", true},
    {"CODICE", "varchar(30)"},
    {"ESTENSIONE", "varchar(3)"},
    {"QUANTITAPRESENTE", quantity},
    {"GIACENZAINIZIALE", quantity},
    {"PREZZOMEDIOINIZIALE", price},
    {"DATAAPERTURA", "date", true},
    {"PREZZOMEDIO", price},
    {"STATUSNEGATIVITA", "smallint", true},
    {"ORDINICLI", quantity},
    {"ORDINIFOR", quantity},
    {"QACQUISTATA", quantity},
    {"QVENDUTA", quantity},
    {"QALTRICARICHI", quantity},
    {"QALTRISCARICHI", quantity},
    {"SCORTAMINIMA", quantity},
    {"QUANTITADIRIPRISTINO", quantity},
    {"UBICAZIONE", "varchar(12)"},
    {"QUANTITADIFETT", quantity},
    {"ULTIMOPREZZOACQUISTO", price},
    {"ULTIMADATAACQUISTO", "date"},
    {"ULTIMADATAVENDITA", "date"},
    {"QPRECARICATA", quantity},
    {"QPRESCARICATA", quantity},
    {"PREZZOMEDIOPONDERATO", "decimal(15, 2)"},
    {"GIACENZAINIZIALEDIF", quantity},
    {"QNOECOMMERCECLI", quantity},
    {"QNOECOMMERCEFOR", quantity},
};

// rebuildTable() unpacks the members by position, so their order matters.
struct Index {
    const char* name;
    const char* fields;
    bool isKey = false;
};

constexpr Index indexes[] = {
    {"PROGMAG_CODEST", "CODICE, ESTENSIONE"},
    {"PROGMAG_UBICAZIONE", "UBICAZIONE"},
    {"PROGMAG_RICERCA", "MAGAZZINO, IDAPERTURA, CODICE, ESTENSIONE", true},
};

constexpr char createOpenings[] = R"(
    create table APERTUREMAG (
        MAGAZZINO integer not null,
        IDAPERTURA integer not null,
        DATAAPERTURA date,
        DATACHIUSURACOLLEGATA date,
        NOTE blob sub_type text,
        constraint APERTUREMAG_CHIAVEPRIMARIA primary key (MAGAZZINO, IDAPERTURA)))";

enum class Layout { Old, New };

QString createTable(const QString& table, Layout layout)
{
    QStringList definitions;
    for (const Column& column : columns) {
        if (layout == Layout::New || !column.isNew)
            definitions << text::format("%s %s", column.name, column.type);
    }
    // The constraint takes its name from the table, because PROGMAG and TMPPROGMAG exist side by
    // side and Firebird wants constraint names unique in the database.
    return text::format("create table %s (%s, constraint %s_CHIAVEPRIMARIA primary key (ID))", table,
                        definitions.join(", "), table);
}

QString oldColumnNames()
{
    QStringList names;
    for (const Column& column : columns) {
        if (!column.isNew)
            names << column.name;
    }
    return names.join(", ");
}

struct Step {
    QString sql;
    QString failure;
};
using Steps = QList<Step>;

Steps parkOldRows(db::Transaction& transaction)
{
    // A TMPPROGMAG found here is a leftover that can go: wasInterrupted() has ruled out that it
    // holds the only copy, and the rows are still in the old PROGMAG.
    Steps steps;
    if (hasTable(transaction, "TMPPROGMAG"))
        steps << Step{"drop table TMPPROGMAG",
                      "Errore interno durante l'azzeramento della tabella temporanea TMPPROGMAG"};
    // The old table is dropped last, once the copy is committed; a stop before that simply starts
    // over. The insert names no target columns and relies on createTable() and oldColumnNames()
    // walking the same array in the same order.
    return steps + Steps{{createTable("TMPPROGMAG", Layout::Old),
                          "Errore interno durante la creazione della tabella temporanea TMPPROGMAG"},
                         {text::format("insert into TMPPROGMAG select %s from PROGMAG", oldColumnNames()),
                          "Errore interno durante il riversamento dati nella tabella temporanea TMPPROGMAG"},
                         {"drop table PROGMAG", "Errore interno durante la ristrutturazione di PROGMAG"}};
}

bool repeatsAnArticle(db::Transaction& transaction, const QString& oldRows)
{
    return hasTable(transaction, oldRows) &&
           transaction.first("select first 1 1 from " + oldRows +
                             " group by MAGAZZINO, CODICE, ESTENSIONE having count(*) > 1");
}

/// Those of the new table that are not made yet: all of them while it has the old layout, or none.
std::vector<Index> missingIndexes(db::Transaction& transaction)
{
    // While PROGMAG is old or absent, indexes it may have do not count, since they go with the
    // table.
    std::vector<Index> missing(std::begin(indexes), std::end(indexes));
    if (hasColumn(transaction, "PROGMAG", "IDAPERTURA")) {
        const auto made = db::catalogue::indexes(transaction, "PROGMAG");
        std::erase_if(missing, [&](const Index& index) {
            return std::ranges::count(made, QString(index.name), &db::catalogue::Index::name) > 0;
        });
    }
    return missing;
}

/// From the parked rows, leaving out what an interrupted run has already made. `oldRows` is the table that
/// holds them before any step has run.
Steps rebuildTable(db::Transaction& transaction, const QString& oldRows)
{
    constexpr char creationFailure[] = "Errore interno durante la creazione della tabella PROGMAG";
    Steps steps;
    if (!hasColumn(transaction, "PROGMAG", "IDAPERTURA"))
        steps << Step{createTable("PROGMAG", Layout::New), creationFailure};
    for (const auto& [name, fields, isKey] : missingIndexes(transaction)) {
        // A unique index would refuse the parked rows if an article appears twice in a warehouse,
        // so the key becomes a plain index then. Three fields are enough for the test: every old
        // row gets IDAPERTURA 0, so two rows with the same warehouse, code and extension would
        // also clash on all four.
        const char* kind = isKey && !repeatsAnArticle(transaction, oldRows) ? "unique index" : "index";
        steps << Step{text::format("create %s %s on PROGMAG (%s)", kind, name, fields), creationFailure};
    }
    // The copy is the last step and a single statement, so it goes in whole or not at all. That is
    // why wasInterrupted() can take an empty PROGMAG as a sign that it has not run. DATAAPERTURA
    // is left null.
    steps << Step{text::format("insert into PROGMAG (%s, IDAPERTURA, STATUSNEGATIVITA) "
                               "select %s, 0, 0 from TMPPROGMAG",
                               oldColumnNames(), oldColumnNames()),
                  "Errore interno durante il riversamento dati nella tabella PROGMAG"};
    return steps;
}

bool hasRows(db::Transaction& transaction, const QString& table)
{
    return hasTable(transaction, table) && transaction.first("select first 1 1 from " + table);
}

/// The new table is there but still empty, and either the parked rows or one of its indexes are missing from
/// it. An old table without rows parks none, so a missing index is then the only trace of the run.
bool wasInterrupted(db::Transaction& transaction)
{
    // Without PROGMAG, parked rows mean that the run stopped between dropping the old table and
    // creating the new one.
    if (!hasTable(transaction, "PROGMAG"))
        return hasTable(transaction, "TMPPROGMAG");
    return hasColumn(transaction, "PROGMAG", "IDAPERTURA") && hasTable(transaction, "TMPPROGMAG") &&
           !hasRows(transaction, "PROGMAG") &&
           (hasRows(transaction, "TMPPROGMAG") || !missingIndexes(transaction).empty());
}

Steps pendingSteps(db::Transaction& transaction)
{
    // This test must come first: a half-built new table already has IDAPERTURA, and the next test
    // would take it for finished.
    if (wasInterrupted(transaction))
        return rebuildTable(transaction, "TMPPROGMAG");
    if (hasColumn(transaction, "PROGMAG", "IDAPERTURA"))
        return {};
    // Both lists are made before any step runs. The second therefore still sees the old PROGMAG,
    // plans the table and all its indexes, and must look for repeated articles there, as
    // TMPPROGMAG is not filled yet.
    return parkOldRows(transaction) + rebuildTable(transaction, "PROGMAG");
}

bool run(db::Transaction& transaction, const Step& step)
{
    try {
        transaction.execute(step.sql);
        // Firebird makes a new table available to later statements only after a commit, so the
        // steps cannot share one. The commits are also what lets an interrupted run resume.
        transaction.commitRetaining();
        return true;
    } catch (const Error&) {
        transaction.rollbackRetaining();
        ui::showError(step.failure);
        return false;
    }
}

bool upgradeProgressives(db::Transaction& transaction)
{
    const Steps steps = pendingSteps(transaction);
    if (steps.isEmpty())
        return true;
    // A refusal gives false with nothing changed. all_of stops at the first step that fails, which
    // matters because each relies on those before it: the old table must not be dropped after a
    // failed copy.
    return ui::confirm(
               "Attenzione: la tabella PROGMAG non è aggiornata. Procedere all'aggiornamento?\r\n"
               "(Non consentendo l'aggiornamento, non sarà possibile aprire l'anagrafica di magazzino)",
               ui::Message::Kind::Warning) &&
           std::ranges::all_of(steps, [&](const Step& step) { return run(transaction, step); });
}

bool ensureOpenings(db::Transaction& transaction)
{
    if (hasTable(transaction, "APERTUREMAG"))
        return true;
    ui::inform("Creazione tabella APERTUREMAG");
    return run(transaction,
               {createOpenings, "Errore interno durante la creazione della tabella APERTURAMAG"});
}

} // namespace

bool upgradeStockLayout(db::Transaction& transaction)
{
    // The openings table is left alone when the first upgrade is refused or fails, and the caller
    // gets false.
    return upgradeProgressives(transaction) && ensureOpenings(transaction);
}

} // namespace torvi::warehouse
