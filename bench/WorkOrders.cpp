#include "Data.h"
#include "Goal.h"
#include "platform/files/Files.h"
#include "session/OpenSession.h"
#include "support/Installation.h"
#include "workorders/StockCompanion.h"
#include "workorders/import/ImportRun.h"
#include "workorders/station/WorkOrderScan.h"

#include <QElapsedTimer>

#include <ibase.h>

namespace torvi::bench {
namespace {

constexpr int importSize = 2'000;
constexpr int sizesPerOrder = 3;

/// As many hides as work orders, all of one article each.
QByteArray orderFile(int count)
{
    QString lines = "header\r\n;0;;;;;;ART;X/Borsa/NERO;M1;;;;;37;38;39\r\n";
    for (int number = 1; number <= count; ++number)
        lines += text::format(";4;77;02/03/2026;;;;;;;%d;%B%d;;;1;2;3\r\n", number, number);
    for (int number = 1; number <= count; ++number)
        lines += text::format(";1;;;;;;PELLE;Vitello;;;;MQ;2,5%s%d\r\n", QString(31, u';'), number);
    return lines.toLatin1();
}

void requireLoaded(TTabXForm& session, int hides)
{
    if (session.IBTransaction1.scalar("select count(*) from MOVMAG").integer() != hides)
        throw Error("The hides were not loaded");
}

/// Prepared statements whose parameters are all integers, straight on the client library, in one transaction.
class BareClient {
public:
    explicit BareClient(const QString& path)
    {
        const QByteArray login = QByteArray(1, isc_dpb_version1) + char(isc_dpb_user_name) + "\6SYSDBA" +
                                 char(isc_dpb_lc_ctype) + "\7WIN1252";
        isc_attach_database(status_, 0, path.toUtf8(), &database_, static_cast<short>(login.size()), login);
        isc_start_transaction(status_, &transaction_, 1, &database_, 0, nullptr);
    }

    ~BareClient()
    {
        if (transaction_)
            isc_rollback_transaction(status_, &transaction_);
        isc_detach_database(status_, &database_);
    }

    isc_stmt_handle prepare(const char* sql)
    {
        isc_stmt_handle statement = 0;
        isc_dsql_allocate_statement(status_, &database_, &statement);
        if (isc_dsql_prepare(status_, &transaction_, &statement, 0, sql, SQL_DIALECT_V6, nullptr))
            throw Error(QString("Not prepared: ") + sql);
        return statement;
    }

    void execute(isc_stmt_handle statement, std::vector<ISC_LONG> values)
    {
        alignas(8) char area[XSQLDA_LENGTH(4)] = {};
        auto* input = reinterpret_cast<XSQLDA*>(area);
        input->version = SQLDA_VERSION1;
        input->sqln = input->sqld = static_cast<short>(values.size());
        XSQLVAR* variable = input->sqlvar;
        for (ISC_LONG& value : values)
            *variable++ = {
                .sqltype = SQL_LONG, .sqllen = sizeof value, .sqldata = reinterpret_cast<char*>(&value)};
        if (isc_dsql_execute(status_, &transaction_, &statement, SQLDA_VERSION1, input))
            throw Error("A bare statement failed");
    }

    void commit()
    {
        if (isc_commit_transaction(status_, &transaction_))
            throw Error("The bare commit failed");
    }

private:
    ISC_STATUS_ARRAY status_;
    isc_db_handle database_ = 0;
    isc_tr_handle transaction_ = 0;
};

/// What the import writes for the file, and what its stock load writes, in one transaction.
struct BareImport {
    void writeFile(int workOrders, int hides)
    {
        for (int id = 1; id <= workOrders; ++id) {
            client.execute(order, {id, id, id});
            for (int row = 1; row <= sizesPerOrder; ++row)
                client.execute(orderRow, {id, row});
            client.execute(orderNote, {id});
        }
        client.execute(note, {});
        for (int id = 1; id <= hides; ++id) {
            client.execute(serial, {id, id});
            client.execute(noteRow, {id, id});
            client.execute(link, {id, id});
        }
        client.execute(notePosted, {});
        for (int id = 1; id <= hides; ++id) {
            client.execute(movement, {id, id, id});
            client.execute(rowMovement, {id, id});
            client.execute(serialLoaded, {id});
        }
        client.execute(stock, {hides});
        client.commit();
    }

    BareClient client;
    const isc_stmt_handle order = client.prepare(
        "insert into ORDC (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, CODICECLIENTE, "
        "SCARICATO, NUMEROORDINECLI, DATAORDINECLI) "
        "values (?, 'ORDC', 'BOLLA LAVORO', current_date, ?, ?, '0001', 0, '77', '2026-03-02')");
    const isc_stmt_handle orderRow = client.prepare(
        "insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, DESCRIZIONE, "
        "QUANTITAINCIFRE) values (?, ?, 'ART', '380', 'Borsa', 2)");
    const isc_stmt_handle orderNote =
        client.prepare("update ORDC set NOTE = 'ART - Borsa - 6 - <MODELLO: M1>' where ID = ?");
    const isc_stmt_handle note = client.prepare(
        "insert into DDTCAR (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, CODICEFORNITORE, SCARICATO) "
        "values (1, 'CARPEL', 'CARICO PELLI', '2026-03-02', '77', 'F001', 0)");
    const isc_stmt_handle serial = client.prepare(
        "insert into SERIALI (ID, SERIALE, DATACREAZIONE, LINEACREAZIONE, IDDOCCREAZIONE, NRIGACREAZIONE, "
        "CODICEARTICOLO, DATADOC, NUMERODOC, CODICEFORN, DESCRIZIONEARTICOLO, QUANTITA) "
        "values (gen_id(IDSERIALICOUNTER, 1), ?, current_date, 'CARPEL', 1, ?, 'PELLE', '2026-03-02', '77', "
        "'F001', 'Vitello', 2.5)");
    const isc_stmt_handle noteRow = client.prepare(
        "insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, DESCRIZIONE, UDM, SERIALE, "
        "QUANTITAINCIFRE) values (1, ?, 'PELLE', 'Vitello', 'MQ', ?, 2.5)");
    const isc_stmt_handle link = client.prepare(
        "insert into QJ_PELLI_ORDINI values (gen_id(CODICEQJ_PELLI_ORDINICOUNTER, 1), 1, ?, 'PELLE', ?)");
    const isc_stmt_handle notePosted = client.prepare("update DDTCAR set SCARICATO = 1 where ID = 1");
    const isc_stmt_handle movement = client.prepare(
        "insert into MOVMAG (ID, MAGAZZINO, DATA, CAUSALE, CODICEARTICOLO, QUANTITA, PREZZO, NUMEROSERIALE, "
        "RIFLINEADOC, RIFIDDOC, RIFNUMDOC, RIFDATADOC, RIFNRIGADOC) "
        "values (?, 1, current_date, 'CAR', 'PELLE', 2.5, 0, ?, 'CARPEL', 1, '77', '2026-03-02', ?)");
    const isc_stmt_handle rowMovement =
        client.prepare("update RIGHEDDTCAR set RIFMOVMAG = ? where CODICEDOCUMENTO = 1 and NRIGA = ?");
    const isc_stmt_handle serialLoaded =
        client.prepare("update SERIALI set QCAR = 2.5 where SERIALE = cast(? as varchar(40))");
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
    TFile::Copy(test::Installation::databaseTemplate("company"), "bare.fdb");
    BareImport bare{BareClient(installation.path("bare.fdb"))};
    return seconds([&] { bare.writeFile(importSize, importSize); });
}

// The disk's pace wanders, so the two take turns, and each keeps its best.
double importOverBare()
{
    constexpr int turns = 3;
    double ours = timeImport(), baseline = timeBare();
    for (int turn = 1; turn < turns; ++turn) {
        baseline = std::min(baseline, timeBare());
        ours = std::min(ours, timeImport());
    }
    return ours / baseline;
}

const Goal
    import("WorkOrderImport",
           "a file of 2,000 work orders and 2,000 hides with their stock load / the same writes, bare, "
           "in one transaction",
           1.5, importOverBare);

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
    for (int row = 1; row <= rowsPerScannedOrder; ++row)
        scannedOrder += text::format(
            "; insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE) "
            "values (1000 + :I, %d, 'ART' || ((:I - 1) * %d + %d), '380', 2)",
            row, rowsPerScannedOrder, row);
    repeat(company, ordersToScan, scannedOrder);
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
    constexpr int scans = scannedArticles / rowsPerScannedOrder;
    const test::Installation installation(test::Company::Sample);
    const auto session = openSession(1);
    fillCompany(session->IBDatabase1, orders, scans, movements);
    const int note = session->IBTransaction1.scalar("select ID from DDT").integer();
    int number = 0;
    const double median = medianOf(scans, [&] {
        return seconds([&] { ElaboraCodice(*session, text::format("%B%d", ++number), note); });
    });
    if (db::Transaction(session->IBDatabase1).scalar("select count(RIFMOVORD) from RIGHEDDT").integer() !=
        scannedArticles)
        throw Error("The orders were not fulfilled");
    return median;
}

const Goal scan("StationScan",
                "a scan with fulfilment among 200,000 orders and 1,000,000 movements of its articles / among "
                "2,000 orders",
                1.5, [] { return timeScan(200'000, 1'000'000) / timeScan(2'000, 0); });

} // namespace
} // namespace torvi::bench
