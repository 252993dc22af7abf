#include "Windows.h"
#include "support/CompanyTest.h"
#include "support/Widgets.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

namespace torvi::test {
namespace {

/// What the operator reads on a window: its labels, the captions of its buttons and the hints of its fields.
class Layout : public SampleCompanyTest, public testing::WithParamInterface<const char*> {
protected:
    /// Each control whose text does not fit, with the size it has and the size it needs.
    static QStringList clipped(const QWidget* window)
    {
        QStringList found;
        for (const QWidget* control : window->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(window))
                continue;
            const auto [text, needed] = textAndSize(control);
            if (text.isEmpty())
                continue;
            if (control->width() < needed.width() || control->height() < needed.height())
                found << QString("%1 \"%2\" %3x%4 < %5x%6")
                             .arg(control->objectName(), text)
                             .arg(control->width())
                             .arg(control->height())
                             .arg(needed.width())
                             .arg(needed.height());
        }
        return found;
    }

    /// Each step of Tab that goes back up to the left, against the way a page is read.
    static QStringList backwardTabs(QWidget* window)
    {
        QStringList found;
        const QWidget* previous = nullptr;
        for (QWidget* control = window->nextInFocusChain(); control != window;
             control = control->nextInFocusChain()) {
            if (!window->isAncestorOf(control) || !control->isVisibleTo(window) || !control->isEnabled() ||
                !(control->focusPolicy() & Qt::TabFocus))
                continue;
            if (previous) {
                const QPoint from = previous->mapTo(window, QPoint()), to = control->mapTo(window, QPoint());
                if (to.y() < from.y() - rowTolerance && to.x() <= from.x())
                    found << previous->objectName() + " -> " + control->objectName();
            }
            previous = control;
        }
        return found;
    }

private:
    static constexpr int rowTolerance = 8;

    static std::pair<QString, QSize> textAndSize(const QWidget* control)
    {
        if (const auto* label = qobject_cast<const QLabel*>(control)) {
            if (!label->wordWrap())
                return {label->text(), label->sizeHint()};
            return {label->text(), {0, label->heightForWidth(label->width())}};
        }
        // A field's hint says what to type, as in the date fields' "gg/mm/aaaa".
        if (const auto* field = qobject_cast<const QLineEdit*>(control))
            return {field->placeholderText(),
                    {field->fontMetrics().horizontalAdvance(field->placeholderText()) + 8, 0}};
        if (qobject_cast<const QCheckBox*>(control) || qobject_cast<const QRadioButton*>(control))
            return {static_cast<const QAbstractButton*>(control)->text(), control->sizeHint()};
        if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
            // A push button's hint has a minimum width of its own; what matters is its caption and picture.
            const QString caption = QString(button->text()).remove(u'&');
            const int picture = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
            return {button->text(), {button->fontMetrics().horizontalAdvance(caption) + picture + 8, 0}};
        }
        return {};
    }
};

TEST_P(Layout, NoTextIsCutAndTabFollowsTheReadingOrder)
{
    QWidget* window = openEntryPoint(GetParam());
    ASSERT_TRUE(window);
    EXPECT_THAT(clipped(window), IsEmpty()) << "as opened";
    EXPECT_THAT(backwardTabs(window), IsEmpty());

    window->resize(window->minimumSizeHint());
    QApplication::processEvents();
    EXPECT_THAT(clipped(window), IsEmpty())
        << "at its smallest, " << window->width() << "x" << window->height();
    closeOpenedWindows();
}

INSTANTIATE_TEST_SUITE_P(EachWindow, Layout, testing::ValuesIn(windowEntryPoints));

} // namespace
} // namespace torvi::test
