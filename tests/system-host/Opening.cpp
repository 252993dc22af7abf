#include "Scene.h"

#include <QDialog>
#include <QLineEdit>

#include <iostream>

namespace torvi::test {
namespace {

/// Prints each box that the opening shows. A dialog of another kind is a question for the database's server:
/// the operator types this computer's name into it, as one who does not know better would.
class Opening : public Scene {
protected:
    Opening() { qApp->installEventFilter(&prompts_); }

    class Prompts : public ::QObject {
        bool eventFilter(QObject* target, QEvent* event) override
        {
            auto* dialog = qobject_cast<QDialog*>(target);
            if (event->type() != QEvent::Show || !dialog || qobject_cast<QMessageBox*>(dialog))
                return false;
            std::cout << "Dialog: " << dialog->windowTitle().toStdString() << std::endl;
            QMetaObject::invokeMethod(
                dialog,
                [dialog] {
                    dialog->findChild<QLineEdit*>()->setText("STAZIONE2");
                    dialog->accept();
                },
                Qt::QueuedConnection);
            return false;
        }
    } prompts_;
};

/// The station, opened while another host has the installation open.
TEST_F(Opening, WhileAnotherHostWorks)
{
    openEntryPoint("ShowLavorazioniQJFormX");
    for (const QString& box : read())
        std::cout << "Box: " << QString(box).replace(u'\n', u' ').replace(u'\r', u' ').toStdString() << '\n';
    std::cout << std::endl;
}

} // namespace
} // namespace torvi::test
