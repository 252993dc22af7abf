// A host that brings nothing but Qt: no code of ours, no environment. It loads the library from its own
// folder, calls each entry point named on its command line with user 1, and prints the caption of each window
// that opens and the text of each message box, which it then closes.

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTimer>

#include <dlfcn.h>

#include <cstdio>

namespace {

class MessageReader : public QObject {
    bool eventFilter(QObject* target, QEvent* event) override
    {
        if (auto* box = qobject_cast<QMessageBox*>(target); box && event->type() == QEvent::Show) {
            std::printf("message: %s\n", qPrintable(box->text()));
            QTimer::singleShot(0, box, &QDialog::reject);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    MessageReader messages;
    application.installEventFilter(&messages);

    const QByteArray path = QFile::encodeName(QCoreApplication::applicationDirPath() + "/libTorviRobo.so");
    void* library = ::dlopen(path, RTLD_NOW);
    if (!library) {
        std::printf("%s\n", ::dlerror());
        return EXIT_FAILURE;
    }
    for (const QString& name : application.arguments().mid(1)) {
        using EntryPoint = std::int32_t(std::int32_t, std::int32_t);
        auto* entryPoint = reinterpret_cast<EntryPoint*>(::dlsym(library, name.toLatin1()));
        if (!entryPoint) {
            std::printf("%s: missing\n", qPrintable(name));
            continue;
        }
        const QWidgetList before = QApplication::topLevelWidgets();
        const int result = entryPoint(1, 0);
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->isVisible() && !before.contains(window)) {
                std::printf("%s: %d, %s\n", qPrintable(name), result, qPrintable(window->windowTitle()));
                window->close();
            }
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return EXIT_SUCCESS;
}
