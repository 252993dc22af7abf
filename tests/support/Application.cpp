/*
 * Prepares the process environment, starts Qt in it and then filters one kind of message out of
 * Qt's log.
 */
#include "support/Application.h"

namespace torvi::test {

Application::Application(int& argc, char** argv)
{
    // Qt picks its platform while QApplication is constructed, so the variables have to be set
    // before emplace().
    qputenv("QT_QPA_PLATFORM", "offscreen");
    for (const char* variable : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "FIREBIRD_LOCK"})
        qputenv(variable, QFile::encodeName(home_.path()));
    application_.emplace(argc, argv);

    // The platform without a display says this of every window.
    static const QtMessageHandler standard =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
            if (!text.startsWith(u"This plugin does not support"))
                standard(type, context, text);
        });
}

} // namespace torvi::test
