#pragma once

#include <QLineEdit>

namespace torvi {

/// An edit for dd/mm/yyyy that adds the slashes and the century while the operator types.
class TEditData : public QLineEdit {
public:
    explicit TEditData(QWidget* parent = nullptr);

private:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void complete();
    void completeNumber(int start, int highest);
    void completeYear();
};

} // namespace torvi
