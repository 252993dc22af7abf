/*
 * Times three pieces of work on work orders: importing a file, loading hides into stock and
 * scanning orders at a station. The import is set against BareImport, which sends a matching set
 * of rows through BareClient straight to the Firebird client library, so the ratio shows what the
 * program adds to the database's own work. The other two are set against themselves at a smaller
 * size, to show whether the cost of one hide or one scan grows with the data around it. After the
 * program's own work, counts in the database confirm that it was done, outside the timing.
 */
#include "Data.h"
#include "Goal.h"
#include "platform/files/Files.h"
#include "session/OpenSession.h"
#include "session/locks/Semaphores.h"
#include "support/Installation.h"
#include "workorders/StockCompanion.h"
#include "workorders/import/ImportRun.h"
#include "workorders/station/WorkOrderScan.h"

#include <QElapsedTimer>

#include <ctime>
#include <map>
#include <variant>

#include <ibase.h>

namespace torvi::bench {
namespace {

constexpr int importSize = 2'000;
// One order row for each of the sizes 37, 38 and 39 in the file.
constexpr int sizesPerOrder = 3;

/// As many hides as work orders, all of one article each.
QByteArray orderFile(int count)
{
    // The sizes stand in the last three columns of the article line, and each order line has its
    // quantities in those same columns: 1 of size 37, 2 of 38 and 3 of 39.
    QString lines = "header\r\n;0;;;;;;ART;X/Borsa/NERO;M1;;;;;37;38;39\r\n";
    for (int number = 1; number <= count; ++number)
        lines += text::format(";4;77;02/03/2026;;;;;;;%d;%B%d;;;1;2;3\r\n", number, number);
    for (int number = 1; number <= count; ++number)
        lines += text::format(";1;;;;;;PELLE;Vitello;;;;MQ;2,5%s%d\r\n", QString(31, u';'), number);
    return lines.toLatin1();
}

void requireLoaded(TTabXForm& session, int hides)
{
    // Counts the whole table, so the company must have had no movements before the load.
    if (session.IBTransaction1.scalar("select count(*) from MOVMAG").integer() != hides)
        throw Error("The hides were not loaded");
}

/// A value as the import binds it: null, a whole number, a number, a text, a date or a text stored as a blob.
struct Blob {
    // A type of its own, since the variant would otherwise take it for a text.
    QByteArray text;
};
using BareValue = std::variant<std::monostate, ISC_INT64, double, QByteArray, QDate, Blob>;

/// Prepared statements straight on the client library, in one transaction. Each value goes as the import's
/// statements send it, in the type that the server describes.
class BareClient {
public:
    explicit BareClient(const QString& path)
    {
        // The parameter block is a version byte followed by items of tag, length and value: \6 is
        // the length of SYSDBA and \7 that of WIN1252. A changed name needs its length changed
        // with it.
        const QByteArray login = QByteArray(1, isc_dpb_version1) + char(isc_dpb_user_name) + "\6SYSDBA" +
                                 char(isc_dpb_lc_ctype) + "\7WIN1252";
        isc_attach_database(status_, 0, path.toUtf8(), &database_, static_cast<short>(login.size()), login);
        isc_start_transaction(status_, &transaction_, 1, &database_, 0, nullptr);
    }

    ~BareClient()
    {
        // A successful commit has set the handle to 0. Otherwise the transaction must end here,
        // since a database with an open transaction refuses to detach.
        if (transaction_)
            isc_rollback_transaction(status_, &transaction_);
        isc_detach_database(status_, &database_);
    }

    // Returns a handle that execute can look up: the description of its parameters is kept under
    // it in described_, and a handle prepared elsewhere makes execute throw.
    isc_stmt_handle prepare(const char* sql)
    {
        isc_stmt_handle statement = 0;
        isc_dsql_allocate_statement(status_, &database_, &statement);
        if (isc_dsql_prepare(status_, &transaction_, &statement, 0, sql, SQL_DIALECT_V6, nullptr))
            throw Error(QString("Not prepared: ") + sql);
        // Described once, as the import's statements are.
        Described& described = described_[statement];
        auto* input = reinterpret_cast<XSQLDA*>(described.input);
        input->version = SQLDA_VERSION1;
        input->sqln = maxValues;
        // Fills in a variable for each parameter and sets sqld to their number, which execute
        // relies on and leaves as it is.
        isc_dsql_describe_bind(status_, &statement, SQLDA_VERSION1, input);
        XSQLDA output{.version = SQLDA_VERSION1, .sqln = 1};
        // sqld tells how many columns come back even where there is room for one, so an insert
        // with a returning clause gives more than 0 and a plain one gives 0.
        isc_dsql_describe(status_, &statement, SQLDA_VERSION1, &output);
        described.returns = output.sqld > 0;
        return statement;
    }

    /// Returns the first column of a statement that returns one, as an integer.
    ISC_INT64 execute(isc_stmt_handle statement, std::vector<BareValue> values)
    {
        Described& described = described_.at(statement);
        auto* input = reinterpret_cast<XSQLDA*>(described.input);
        // Sized once, before the loop: the variables point into both vectors until the statement
        // has run, and growth would move them.
        std::vector<ISC_SHORT> nulls(values.size());
        std::vector<QByteArray> cells(values.size());
        for (std::size_t index = 0; index < values.size(); ++index) {
            XSQLVAR& variable = input->sqlvar[index];
            const auto [type, bytes] = cell(values[index]);
            // A null goes as a text with the indicator at -1, so the byte in its cell is not read.
            nulls[index] = type == 0 ? -1 : 0;
            cells[index] = bytes;
            // The lowest bit of a type marks it as nullable, and makes the library look at sqlind.
            variable.sqltype = static_cast<short>((type == 0 ? SQL_TEXT : type) | 1);
            // Replaces the scale of the column that the description left here. With a scale of -2
            // a whole 2 would be read as 0.02.
            variable.sqlscale = 0;
            variable.sqllen = static_cast<short>(cells[index].size());
            variable.sqldata = cells[index].data();
            variable.sqlind = &nulls[index];
        }
        ISC_INT64 returned = 0;
        ISC_SHORT returnedNull = 0;
        XSQLDA output{.version = SQLDA_VERSION1, .sqln = 1, .sqld = 1};
        output.sqlvar[0] = {.sqltype = SQL_INT64 | 1,
                            .sqllen = sizeof returned,
                            .sqldata = reinterpret_cast<char*>(&returned),
                            .sqlind = &returnedNull};
        // Runs the statement and takes its one row in the same call. Without a returning clause no
        // output is passed, and the result stays 0.
        if (isc_dsql_execute2(status_, &transaction_, &statement, SQLDA_VERSION1, input,
                              described.returns ? &output : nullptr))
            throw Error("A bare statement failed");
        return returned;
    }

    /// The import reads a counter as a query of one row.
    ISC_INT64 next(isc_stmt_handle counter)
    {
        ISC_INT64 value = 0;
        ISC_SHORT isNull = 0;
        alignas(8) char area[XSQLDA_LENGTH(1)] = {};
        auto* output = reinterpret_cast<XSQLDA*>(area);
        output->version = SQLDA_VERSION1;
        output->sqln = output->sqld = 1;
        output->sqlvar[0] = {.sqltype = SQL_INT64 | 1,
                             .sqllen = sizeof value,
                             .sqldata = reinterpret_cast<char*>(&value),
                             .sqlind = &isNull};
        // Executing opens a cursor, the fetch takes its row, and closing ends the cursor while the
        // statement stays prepared. Left open, it would make the next execute fail. A fetch that
        // finds no row gives 100, and so counts as a failure.
        if (isc_dsql_execute(status_, &transaction_, &counter, SQLDA_VERSION1, nullptr) ||
            isc_dsql_fetch(status_, &counter, SQLDA_VERSION1, output) != 0 ||
            isc_dsql_free_statement(status_, &counter, DSQL_close))
            throw Error("The bare counter failed");
        return value;
    }

    void commit()
    {
        // Sets transaction_ to 0 on success, so the destructor has nothing to roll back.
        if (isc_commit_transaction(status_, &transaction_))
            throw Error("The bare commit failed");
    }

private:
    // Room for the longest statement, the insert into SERIALI with its eleven parameters.
    static constexpr short maxValues = 16;

    struct Described {
        // XSQLDA itself declares a single variable; the library expects the others right behind
        // it, so the space is taken as aligned bytes.
        alignas(8) char input[XSQLDA_LENGTH(maxValues)] = {};
        bool returns = false;
    };

    /// The type and the bytes that a value goes as; type 0 for null.
    std::pair<short, QByteArray> cell(const BareValue& value)
    {
        const auto bytesOf = [](const auto& content) {
            return QByteArray(reinterpret_cast<const char*>(&content), sizeof content);
        };
        if (const auto* whole = std::get_if<ISC_INT64>(&value))
            return {SQL_INT64, bytesOf(*whole)};
        if (const auto* number = std::get_if<double>(&value))
            return {SQL_DOUBLE, bytesOf(*number)};
        if (const auto* text = std::get_if<QByteArray>(&value))
            return {SQL_TEXT, *text};
        if (const auto* date = std::get_if<QDate>(&value)) {
            // A tm counts months from 0 and years from 1900: 2 March 2026 becomes day 2, month 2,
            // year 126.
            tm day = {.tm_mday = date->day(), .tm_mon = date->month() - 1, .tm_year = date->year() - 1900};
            ISC_DATE encoded = 0;
            isc_encode_sql_date(&day, &encoded);
            return {SQL_TYPE_DATE, bytesOf(encoded)};
        }
        if (const auto* blob = std::get_if<Blob>(&value)) {
            isc_blob_handle handle = 0;
            ISC_QUAD id{};
            // The content is stored first, in the same transaction, and the statement gets its id.
            // It goes as one segment, whose length must fit in 16 bits: at most 65,535 bytes.
            if (isc_create_blob2(status_, &database_, &transaction_, &handle, &id, 0, nullptr) ||
                isc_put_segment(status_, &handle, static_cast<unsigned short>(blob->text.size()),
                                blob->text.constData()) ||
                isc_close_blob(status_, &handle))
                throw Error("The bare blob failed");
            return {SQL_BLOB, bytesOf(id)};
        }
        return {0, " "};
    }

    ISC_STATUS_ARRAY status_;
    isc_db_handle database_ = 0;
    isc_tr_handle transaction_ = 0;
    std::map<isc_stmt_handle, Described> described_;
};

/// What the import writes for the file, and what its stock load writes, in one transaction, with the values
/// that the import takes from the file and its settings bound as it binds them.
struct BareImport {
    void writeFile(int workOrders, int hides)
    {
        const QDate today = QDate::currentDate(), orderDate(2026, 3, 2);
        for (int number = 1; number <= workOrders; ++number) {
            const QByteArray text = QByteArray::number(number);
            // The engine draws the ID from a generator and returns it, for the rows and the note
            // below.
            const ISC_INT64 id = client.execute(
                order, {"ORDC", "BOLLA LAVORO", today, text, "%B" + text, "0001", "77", orderDate});
            // Three rows of 2 make the 6 of the note below, the same total as the 1, 2 and 3 in
            // the file.
            for (int row = 1; row <= sizesPerOrder; ++row)
                client.execute(orderRow, {id, ISC_INT64(row), "ART", "380", "Borsa", ISC_INT64(2)});
            client.execute(orderNote, {Blob{"ART - Borsa - 6 - <MODELLO: M1>"}, id});
        }
        // Takes the literal ID 1, which the rows of the note then refer to.
        client.execute(note, {});
        for (int row = 1; row <= hides; ++row) {
            // A counter of 7 gives PL000007; more than six digits would stay uncut.
            const QByteArray serialText =
                "PL" + QByteArray::number(client.next(serialCounter)).rightJustified(6, '0');
            client.execute(serial, {serialText, today, "CARPEL", ISC_INT64(1), ISC_INT64(row), "PELLE",
                                    orderDate, "77", "F001", "Vitello", 2.5});
            client.execute(noteRow,
                           {ISC_INT64(1), ISC_INT64(row), "PELLE", "Vitello", "MQ", serialText, 2.5});
            client.execute(link, {ISC_INT64(1), serialText, "PELLE", QByteArray::number(row)});
            serials.push_back(serialText);
        }
        client.execute(notePosted, {});
        for (int row = 1; row <= hides; ++row) {
            const QByteArray& serialText = serials[row - 1];
            // The row number doubles as the movement's ID, so the next statement can refer to it
            // without reading one back. MOVMAG must therefore start without those IDs.
            client.execute(movement, {ISC_INT64(row), serialText, ISC_INT64(row)});
            client.execute(rowMovement, {ISC_INT64(row), ISC_INT64(row)});
            // The empty braces are a null, for ULTIMA_ANOMALIA.
            client.execute(serialLoaded, {2.5, 2.5, ISC_INT64(0), 0.0, 0.0, ISC_INT64(0), {}, serialText});
        }
        client.execute(stock, {ISC_INT64(hides)});
        client.commit();
    }

    // Must stay the first member: the statements below are prepared through it as the object is
    // built, and the timing begins after that.
    BareClient client;
    std::vector<QByteArray> serials;
    const isc_stmt_handle order = client.prepare(
        "insert into ORDC (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, CODICECLIENTE, "
        "SCARICATO, NUMEROORDINECLI, DATAORDINECLI) values (gen_id(IDORDCCOUNTER, 1), ?, ?, ?, ?, ?, ?, 0, ?, ?) "
        "returning ID");
    const isc_stmt_handle orderRow =
        client.prepare("insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, "
                       "DESCRIZIONE, QUANTITAINCIFRE) values (?, ?, ?, ?, ?, ?)");
    const isc_stmt_handle orderNote = client.prepare("update ORDC set NOTE = ? where ID = ?");
    const isc_stmt_handle note = client.prepare(
        "insert into DDTCAR (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, CODICEFORNITORE, SCARICATO) "
        "values (1, 'CARPEL', 'CARICO PELLI', '2026-03-02', '77', 'F001', 0)");
    const isc_stmt_handle serialCounter =
        client.prepare("select gen_id(SERIALE_COUNTER, 1) from RDB$DATABASE");
    const isc_stmt_handle serial = client.prepare(
        "insert into SERIALI (ID, SERIALE, DATACREAZIONE, LINEACREAZIONE, IDDOCCREAZIONE, NRIGACREAZIONE, "
        "CODICEARTICOLO, DATADOC, NUMERODOC, CODICEFORN, DESCRIZIONEARTICOLO, QUANTITA) "
        "values (gen_id(IDSERIALICOUNTER, 1), ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const isc_stmt_handle noteRow = client.prepare(
        "insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, DESCRIZIONE, UDM, SERIALE, "
        "QUANTITAINCIFRE) values (?, ?, ?, ?, ?, ?, ?)");
    const isc_stmt_handle link = client.prepare(
        "insert into QJ_PELLI_ORDINI (ID, ID_ORDINE, SERIALE_PELLAME, CODICE_PELLAME, NUMEROBOLLACLI) "
        "values (gen_id(CODICEQJ_PELLI_ORDINICOUNTER, 1), ?, ?, ?, ?)");
    const isc_stmt_handle notePosted = client.prepare("update DDTCAR set SCARICATO = 1 where ID = 1");
    const isc_stmt_handle movement = client.prepare(
        "insert into MOVMAG (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, QUANTITA, PREZZO, NUMEROSERIALE, "
        "RIFLINEADOC, RIFIDDOC, RIFNUMDOC, RIFDATADOC, RIFNRIGADOC) "
        "values (?, 1, current_date, 'CAR', 'PELLE', 2.5, 0, ?, 'CARPEL', 1, '77', '2026-03-02', ?)");
    const isc_stmt_handle rowMovement =
        client.prepare("update RIGHEDDTCAR set RIFMOVMAG = ? where CODICEDOCUMENTO = 1 and NRIGA = ?");
    // As the serials' recalculation writes them.
    const isc_stmt_handle serialLoaded =
        client.prepare("update SERIALI set QCAR_TMP = ?, QCAR = ?, CAR_CHIUSO = ?, QSCAR_TMP = ?, QSCAR = ?, "
                       "SCAR_CHIUSO = ?, ULTIMA_ANOMALIA = ? where SERIALE = ?");
    const isc_stmt_handle stock =
        client.prepare("insert into PROGMAG (ID, MAGAZZINO, IDAPERTURA, CODICE, QUANTITAPRESENTE) "
                       "values (gen_id(IDPROGMAGCOUNTER, 1), 1, 0, 'PELLE', ?)");
};

double timeImport()
{
    const test::Installation installation(test::Company::Sample);
    TDirectory::DeleteContents("ordini/lavoro");
    installation.write("ordini/lavoro/ordine.txt", orderFile(importSize));
    const auto session = openSession(1);
    // The company's first import ever also makes the tables of its claims: that is no part of a file's.
    if (const auto failure = TSemaforiSituazioni(session->IBDatabase1, 1).VerificaStrutturaSemafori())
        throw Error(*failure);
    TDataModuleDocF documents(*session);
    const ImportSettings settings = ImportSettings::load(*session);
    ImportHistory history;
    const double time = seconds([&] {
        ImportRun({*session, documents, settings, history, [](const QString&) {}})
            .run(ImportRun::Labels::Skip);
    });
    requireLoaded(*session, importSize);
    return time;
}

double timeBare()
{
    const test::Installation installation(test::Company::Sample);
    // A fresh copy for each call, since the statements insert fixed IDs such as note 1.
    TFile::Copy(test::Installation::databaseTemplate("company"), "bare.fdb");
    // Built in place from the temporary, with no copy made: a second object would detach the
    // database under the statements when it was destroyed.
    BareImport bare{BareClient(installation.path("bare.fdb"))};
    return seconds([&] { bare.writeFile(importSize, importSize); });
}

// The machine's pace wanders from one moment to the next: each import is compared with the bare writes just
// before it, and the middle one of those ratios is the figure.
double importOverBare()
{
    constexpr int turns = 9;
    return medianOf(turns, [] {
        // In a statement of its own, because the order in which a division evaluates its two sides
        // is not fixed.
        const double baseline = timeBare();
        return timeImport() / baseline;
    });
}

const Goal
    import("WorkOrderImport",
           "a file of 2,000 work orders and 2,000 hides with their stock load / the same writes, bare, "
           "in one transaction",
           1.25, importOverBare);

double timeStockLoadPerHide(int hides)
{
    const test::Installation installation(test::Company::Sample);
    const auto session = openSession(1);
    repeat(session->IBDatabase1, 1, "insert into DDTCAR (ID, LINEA, SCARICATO) values (1, 'CARPEL', 0)");
    repeat(
        session->IBDatabase1, hides,
        "insert into SERIALI (ID, SERIALE, CODICEARTICOLO, QUANTITA) values (:I, 'PL' || :I, 'PELLE', 2.5);"
        "insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, SERIALE, QUANTITAINCIFRE) "
        "values (1, :I, 'PELLE', 'PL' || :I, 2.5)");
    const double time = seconds([&] { CaricaMag(*session, 1); });
    requireLoaded(*session, hides);
    // Per hide, so a load that grows in step with the hides gives a ratio of 1: 4 s for 8,000 and
    // 1 s for 2,000 are both 0.5 ms. A load that grew with the square would give 4.
    return time / hides;
}

const Goal stockLoad("HideStockLoad", "stock load of one hide among 8,000 / among 2,000", 1.5, [] {
    return medianOf(3, [] { return timeStockLoadPerHide(4 * importSize); }) /
           medianOf(3, [] { return timeStockLoadPerHide(importSize); });
});

constexpr int rowsPerScannedOrder = 5;
constexpr int scannedArticles = 5'000;

/// The first orders have five rows each, every one of an article of its own; the other orders have one row
/// each, and stock and order movements, of those same articles in turn.
void fillCompany(db::Connection& company, int orders, int ordersToScan, int movements)
{
    QString scannedOrder =
        "insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, "
        "CODICECLIENTE, SCARICATO) values (1000 + :I, 'ORDC', current_date, :I, '%B' || :I, "
        "'0001', 0)";
    // Order 1 gets ART1 to ART5, order 2 ART6 to ART10, up to ART5000 in order 1,000, so no two
    // scans share an article.
    for (int row = 1; row <= rowsPerScannedOrder; ++row)
        scannedOrder += text::format(
            "; insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE) "
            "values (1000 + :I, %d, 'ART' || ((:I - 1) * %d + %d), '380', 2)",
            row, rowsPerScannedOrder, row);
    repeat(company, ordersToScan, scannedOrder);
    // Numbered on after the scanned orders. Among 200,000 orders these are 199,000, and give each
    // article about 40 order movements.
    repeat(
        company, orders - ordersToScan,
        text::format(
            "insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, CODICECLIENTE, SCARICATO) "
            "values (%d + :I, 'ORDC', current_date, %d + :I, '%B' || (%d + :I), '0001', 0);"
            "insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE) "
            "values (%d + :I, 1, 'ART' || (1 + mod(:I, %d)), '380', 2);"
            "insert into MOVORD (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, QUANTITAORDINATA, "
            "RIFLINEADOC, RIFIDDOC, RIFNRIGADOC) values (gen_id(IDMOVORDCOUNTER, 1), 1, current_date, "
            "'IMP', 'ART' || (1 + mod(:I, %d)), 2, 'ORDC', %d + :I, 1)",
            1000 + ordersToScan, ordersToScan, ordersToScan, 1000 + ordersToScan, scannedArticles,
            scannedArticles, 1000 + ordersToScan));
    repeat(company, movements,
           text::format("insert into MOVMAG (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, QUANTITA) "
                        "values (gen_id(IDMOVMAGCOUNTER, 1), 1, current_date - mod(:I, 300), 'CAR', "
                        "'ART' || (1 + mod(:I, %d)), 1)",
                        scannedArticles));
}

/// The median scan, while the note grows to 5,000 rows.
double timeScan(int orders, int movements)
{
    // 5,000 articles at five to an order make 1,000 scans, each of an order not scanned before.
    constexpr int scans = scannedArticles / rowsPerScannedOrder;
    const test::Installation installation(test::Company::Sample);
    const auto session = openSession(1);
    fillCompany(session->IBDatabase1, orders, scans, movements);
    const int note = session->IBTransaction1.scalar("select ID from DDT").integer();
    int number = 0;
    const double median = medianOf(scans, [&] {
        return seconds([&] { ElaboraCodice(*session, text::format("%B%d", ++number), note); });
    });
    // count(RIFMOVORD) skips nulls, so it counts the rows tied to an order movement: 1,000 scans
    // of five rows must give 5,000.
    if (db::Transaction(session->IBDatabase1).scalar("select count(RIFMOVORD) from RIGHEDDT").integer() !=
        scannedArticles)
        throw Error("The orders were not fulfilled");
    return median;
}

// Both sizes scan the same 1,000 orders; what differs is the orders and movements around them.
const Goal scan("StationScan",
                "a scan with fulfilment among 200,000 orders and 1,000,000 movements of its articles / among "
                "2,000 orders",
                1.5, [] { return timeScan(200'000, 1'000'000) / timeScan(2'000, 0); });

} // namespace
} // namespace torvi::bench
