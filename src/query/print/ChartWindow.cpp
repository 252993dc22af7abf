/*
 * Shows a chart widget in a window of its own with buttons to print and to close, and prints by
 * rendering the widget into an image placed on a landscape A4 sheet.
 */
#include "query/print/ChartWindow.h"

#include "platform/report/Preview.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"

#include <QPainter>

namespace torvi::query {

ChartWindow::ChartWindow(QWidget* owner, const QString& title, QWidget* chart)
    : QWidget(owner, Qt::Window), chart_(chart)
{
    setWindowTitle(title);
    setAttribute(Qt::WA_DeleteOnClose);
    QPushButton* print = ui::button("ButtonStampaGrafico", "&Stampa", QStyle::SP_FileDialogDetailedView);
    QPushButton* dismiss = ui::button("ButtonChiudiGrafico", "&Chiudi", QStyle::SP_DialogCloseButton);
    ui::onClick(print, [this] { showPrintPreview(); });
    ui::onClick(dismiss, [this] { close(); });
    setLayout(ui::column({ui::grow(chart_), ui::row({ui::stretch, print, dismiss})}));
}

void ChartWindow::showPrintPreview()
{
    constexpr int printedPixels = 3000;
    // A chart 800 pixels wide is rendered 3 times as dense, 2400 pixels across. From 3001 pixels
    // on, the division gives 0 and the factor stays at 1.
    const int sharpness = std::max(1, printedPixels / chart_->width());
    QImage picture(chart_->size() * sharpness, QImage::Format_RGB32);
    picture.setDevicePixelRatio(sharpness);
    chart_->render(&picture);

    const QSizeF sheet(297, 210);
    QRectF place({}, QSizeF(picture.size()).scaled(sheet * 0.88, Qt::KeepAspectRatio));
    place.moveCenter(QRectF({}, sheet).center());
    // The painting function refers to local variables, so the preview must be over before this
    // method returns.
    report::showPreview(
        {windowTitle(), sheet, 1, [&](QPainter& painter, int) { painter.drawImage(place, picture); }}, this);
}

} // namespace torvi::query
