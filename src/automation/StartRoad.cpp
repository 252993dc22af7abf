/*
 * Takes an entry point's call from user number to visible window. Until `release`, local smart
 * pointers own everything, so a failure on the way destroys window, module and session in that
 * order. Afterwards the window owns the other two and deletes itself on closing.
 */
#include "automation/StartRoad.h"

#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "session/OpenSession.h"

#include <QApplication>

namespace torvi {

void openFeatureWindow(int userNumber, int windowKey, const WindowMaker& makeWindow) noexcept
{
    // Widgets need a QApplication; the cast also turns away a host with a bare QCoreApplication.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        qWarning("TorviRobo: il programma ospite non ha creato una QApplication");
        return;
    }
    ui::guarded([&] {
        ui::translateStandardTexts();
        auto session = openSession(userNumber);
        if (!session)
            return;
        auto module = std::make_unique<TDataModuleTorviRobo>(*session);
        auto window = makeWindow(*module);
        // A size set by the window's constructor is kept. Sizing comes before centring, which
        // depends on it.
        if (!window->testAttribute(Qt::WA_Resized))
            window->adjustSize();
        if (!window->testAttribute(Qt::WA_Moved))
            ui::centreOnScreen(window.get());
        // `winId` creates the native window if need be, so the handle exists before the window is
        // shown.
        session->ScritturaHandleDiApertura(windowKey, window->winId());
        window->adopt(std::move(session), std::move(module));
        // A host that quits with the window open still lets it save its settings and end its session.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window.get(), &QWidget::close);
        window.release()->show();
    });
}

} // namespace torvi
