/*
 * Prepares the sample installation for host processes and checks what they leave behind. With a
 * server, the constructor hands the company database to it and reconnects the test's own
 * connection through it; with the embedded engine, `server` stays empty and `start` closes that
 * connection before a host runs. The helpers for orders and stock work through the test's
 * connection, so on the embedded engine they need it open again.
 */
#include "SystemTest.h"

#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "support/ServedCompany.h"

#include <QDirIterator>

namespace torvi::test {

SystemTest::SystemTest(Engine engine)
{
    if (engine == Engine::Embedded)
        return;
    db::Connection& company = otherWorkstation();
    // The connection is closed while the database changes hands, and reopened with the settings
    // that `serveCompany` returns.
    company.close();
    server.emplace("ditta", installation.company().database);
    company.open(serveCompany(installation, *server));
}

bool SystemTest::serveAcross(const Machine& machine)
{
    if (!machine.failure().isEmpty())
        return false;
    // The same close, change and reopen as in the constructor, since the old address no longer
    // serves.
    otherWorkstation().close();
    server->listenOn(machine.address());
    otherWorkstation().open(serveCompany(installation, *server));
    return true;
}

db::ConnectionSettings SystemTest::onServer() const
{
    return {.database = server->name() + ":ditta", .password = server->password()};
}

Host SystemTest::start(const QString& scene, const Host::Conditions& conditions)
{
    if (!server)
        otherWorkstation().close(); // the embedded engine lets one process in at a time
    return Host(scene, conditions);
}

void SystemTest::restartServer()
{
    server->start();
    otherWorkstation().open(onServer());
}

void SystemTest::addOrders(int count)
{
    db::Transaction transaction(otherWorkstation());
    // The block runs on the server, so any count takes a single statement. Order 5 becomes %B5
    // with article ART1, as 5 mod 4 is 1: 2 pairs of size 380 and 3 of size 390. Articles run from
    // ART0 to ART3.
    transaction.execute(text::format(R"(
        execute block as
            declare N integer = 1;
            declare ID integer;
        begin
            while (N <= %d) do begin
                insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, CODICECLIENTE, SCARICATO)
                values (next value for IDORDCCOUNTER, 'ORDC', current_date, :N, '%B' || :N, '0001', 0)
                returning ID into ID;
                insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE)
                values (:ID, 1, 'ART' || mod(:N, 4), '380', 2);
                insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE)
                values (:ID, 2, 'ART' || mod(:N, 4), '390', 3);
                N = N + 1;
            end
        end)",
                                     count));
    transaction.commit();
}

QStringList SystemTest::unbalancedStock()
{
    // Movements enter with the opposite sign, so a balanced article and size sums to zero:
    // ORDINICLI 5 against 15 ordered and 10 delivered gives 5 + 10 - 15 = 0. The tolerance of
    // 0.001 absorbs rounding, and the union also shows movements that have no PROGMAG row.
    return rows(R"(
        select CODICE, ESTENSIONE, sum(PRESENT), sum(ORDERED) from (
            select CODICE, ESTENSIONE, QUANTITAPRESENTE, ORDINICLI from PROGMAG
            union all
            select CODICEARTICOLO, ESTENSIONECODICEART, -QUANTITA * C.MOVIMENTAQPRESENTE, 0
            from MOVMAG M join CAUMAG1 C on C.CODICE = M.CAUSALE
            union all
            select CODICEARTICOLO, ESTENSIONECODICEART, 0, QUANTITAEVASA - QUANTITAORDINATA from MOVORD
        ) S (CODICE, ESTENSIONE, PRESENT, ORDERED)
        group by 1, 2 having abs(sum(PRESENT)) > 0.001 or abs(sum(ORDERED)) > 0.001)");
}

QMap<QString, QByteArray> SystemTest::filesIn(std::initializer_list<const char*> folders)
{
    QMap<QString, QByteArray> found;
    for (const char* folder : folders) {
        for (QDirIterator files(folder, QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
            const QString path = files.next();
            found.insert(path, files::read(path));
        }
    }
    return found;
}

QStringList SystemTest::missing(QMap<QString, QByteArray> these, const QMap<QString, QByteArray>& among)
{
    // Compares contents and ignores paths, so a file that was renamed or moved does not count as
    // missing. `these` is a copy, and the caller's map keeps its entries.
    these.removeIf([&](const auto& file) { return among.values().contains(file.value()); });
    return these.keys();
}

} // namespace torvi::test
