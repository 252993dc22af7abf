#pragma once

#include <QButtonGroup>
#include <QGroupBox>

#include <functional>

namespace torvi::ui {

/// A titled box of alternatives, of which none is chosen at first. Item i is named "<name>_<i>".
class RadioGroup : public QGroupBox {
public:
    RadioGroup(const QString& name, const QString& title, const QStringList& items, int columns = 1);

    /// -1 when none is chosen.
    int index() const { return buttons_.checkedId(); }
    /// Below 0 chooses none, and past the last item the last. It does not count as the operator's choice.
    void setIndex(int index);
    /// Runs as a guarded action when the operator chooses another item.
    void onChoice(std::function<void()> handler);

private:
    QButtonGroup buttons_;
};

} // namespace torvi::ui
