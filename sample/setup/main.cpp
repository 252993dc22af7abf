/*
 * Dispatches the first argument to the setup functions or to the password store. The exit status
 * is 0 on success, also when existing databases are kept, 1 after an exception and 2 for wrong
 * usage.
 */
#include "platform/Error.h"
#include "session/location/AdministratorPassword.h"
#include "setup/Setup.h"

#include <QCoreApplication>
#include <QTextStream>

using namespace torvi;

namespace {

constexpr char usage[] = R"(usage:
  torvi-setup database FILE SCHEMA     makes a database from a folder of SQL scripts
  torvi-setup sample TEMPLATES SAMPLE  installs the sample company beside this program
  torvi-setup password                 stores the server's SYSDBA password, read from standard input
)";

} // namespace

int main(int argc, char* argv[])
try {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = application.arguments();
    // `value` yields an empty string when no command is given, which matches no branch and so ends
    // in the usage text.
    const QString command = arguments.value(1);

    // The count includes the program's own name, so a command with two operands needs 4.
    if (command == u"database" && arguments.size() == 4) {
        setup::createDatabase(arguments[2], arguments[3]);
    } else if (command == u"sample" && arguments.size() == 4) {
        if (setup::installDatabases(arguments[2], arguments[3]))
            setup::installSampleCompany(arguments[3]);
        else
            QTextStream(stdout) << "The existing databases are kept.\n";
    } else if (command == u"password" && arguments.size() == 2) {
        setAdministratorPassword(QTextStream(stdin).readLine());
    } else {
        QTextStream(stderr) << usage;
        return 2;
    }
    return 0;
} catch (const std::exception& error) {
    QTextStream(stderr) << messageOf(error) << '\n';
    return 1;
}
