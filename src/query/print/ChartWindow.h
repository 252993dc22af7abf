#pragma once

#include <QWidget>

namespace torvi::query {

/// A modeless window on a drawn chart, which it can print. It is freed when it closes.
class ChartWindow : public QWidget {
    Q_OBJECT

public:
    ChartWindow(QWidget* owner, const QString& title, QWidget* chart);

private:
    void showPrintPreview();

    QWidget* chart_;
};

} // namespace torvi::query
