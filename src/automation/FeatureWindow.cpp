/*
 * Supplies what the feature windows share: caption and icon, ownership of session and module, the
 * Enter key and closing. Closing runs `FormClose` first; for an adopted window Qt then deletes it,
 * the destructor removes the children, and the members free the module and then the session.
 */
#include "automation/FeatureWindow.h"

#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Keys.h"
#include "session/OpenSession.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QPushButton>

namespace torvi {

FeatureWindow::FeatureWindow(TDataModuleTorviRobo& module, const QString& title) : module_(module)
{
    setWindowTitle(windowCaption(title, *session()));
    TDataModuleTorviRobo::CaricaIconaForm(this);
}

FeatureWindow::~FeatureWindow()
{
    // Children may hold statements of the session, and Qt would delete them after it. Their signals must not
    // reach the derived window, which is already gone.
    for (QWidget* child : findChildren<QWidget*>())
        child->blockSignals(true);
    // The search starts afresh after each deletion, because a child's destructor may take siblings
    // with it and leave a list of pointers stale.
    while (QWidget* child = findChild<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        delete child;
}

void FeatureWindow::adopt(std::unique_ptr<TTabXForm> session, std::unique_ptr<TDataModuleTorviRobo> module)
{
    ownedSession_ = std::move(session);
    ownedModule_ = std::move(module);
    // From here on closing deletes the window, so it must live on the heap and no smart pointer
    // may still hold it by then.
    setAttribute(Qt::WA_DeleteOnClose);
}

void FeatureWindow::offerOrderLines(QComboBox* list, const QString& stored) const
{
    const QStringList lines = module_.orderLines();
    // Both sides are compared in stored form. A name no longer listed gives index -1, an empty
    // selection.
    const auto chosen = std::ranges::find(lines, text::storedForm(stored), text::storedForm);
    list->addItems(lines);
    list->setCurrentIndex(chosen == lines.end() ? -1 : static_cast<int>(chosen - lines.begin()));
}

void FeatureWindow::keyPressEvent(QKeyEvent* event)
{
    if (ui::isEnter(*event)) {
        // A focused button wins over the default one.
        if (auto* focused = qobject_cast<QPushButton*>(focusWidget()))
            return focused->click();
        for (QPushButton* button : findChildren<QPushButton*>()) {
            // The search also finds buttons in child dialogs, which the window test excludes.
            if (button->isDefault() && button->isVisible() && button->window() == this)
                return button->click();
        }
    }
    QWidget::keyPressEvent(event);
}

void FeatureWindow::closeEvent(QCloseEvent* event)
{
    // The guard keeps an exception out of Qt's event handling, so `accept` is reached.
    ui::guarded([this] { FormClose(); });
    event->accept();
}

} // namespace torvi
