#pragma once

#include "Machine.h"
#include "support/CompanyTest.h"
#include "support/FirebirdServer.h"
#include "support/Host.h"

namespace torvi::test {

enum class Engine { Embedded, Server };

/// The sample installation, worked by host processes.
class SystemTest : public SampleCompanyTest {
protected:
    /// With a server, both databases are reached through their folders' dati.ini.
    explicit SystemTest(Engine engine = Engine::Server);

    Host start(const QString& scene, const Host::Conditions& conditions = {});
    void restartServer();
    /// Moves the server, for every workstation, to the address that the machine reaches across its cable.
    /// False when the machine could not be made.
    [[nodiscard]] bool serveAcross(const Machine& machine);
    /// Work orders %B1, %B2 and so on, each of 2 and 3 pairs in two sizes of one of four articles.
    void addOrders(int count);
    /// Each row of PROGMAG whose stock or open orders are not the sum of the movements.
    QStringList unbalancedStock();

    /// The content of every file under the folders, by path.
    static QMap<QString, QByteArray> filesIn(std::initializer_list<const char*> folders);
    /// The paths of the first files whose content is in none of the second.
    static QStringList missing(QMap<QString, QByteArray> these, const QMap<QString, QByteArray>& among);

    std::optional<FirebirdServer> server;

private:
    db::ConnectionSettings onServer() const;
};

class OnEitherEngine : public SystemTest, public testing::WithParamInterface<Engine> {
protected:
    OnEitherEngine() : SystemTest(GetParam()) {}
};

inline const auto bothEngines = testing::Values(Engine::Embedded, Engine::Server);

inline void PrintTo(Engine engine, std::ostream* out)
{
    *out << (engine == Engine::Embedded ? "Embedded" : "Server");
}

} // namespace torvi::test
