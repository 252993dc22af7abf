#include "platform/report/Preview.h"

#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>

namespace torvi::report {
namespace {

constexpr double pixelsPerMillimetre = 96 / 25.4;
constexpr int zoomPercents[] = {50, 75, 100, 150, 200};
constexpr double screenShare = 0.92;
constexpr QSize aroundSheet(70, 90);

/// One page at a time, so that a print of any length opens at once.
class Sheet : public QWidget {
public:
    explicit Sheet(const Document& document) : document_(document) {}

    void showPage(int page, int zoomPercent)
    {
        page_ = page;
        scale_ = pixelsPerMillimetre * zoomPercent / 100;
        setFixedSize((document_.pageSize * scale_).toSize());
        update();
    }

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (page_ >= document_.pageCount)
            return;
        painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        painter.scale(scale_, scale_);
        try {
            document_.paint(painter, page_);
        } catch (const std::exception& error) {
            // A message box would have the page painted again, for ever.
            painter.resetTransform();
            painter.setPen(Qt::red);
            painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap, error.what());
        }
    }

    const Document& document_;
    int page_ = 0;
    double scale_ = 1;
};

class PreviewWindow : public ui::Dialog {
public:
    PreviewWindow(const Document& document, QWidget* owner)
        : Dialog(owner, "Anteprima - " + document.title), document_(document), sheet_(new Sheet(document))
    {
        desk_->setBackgroundRole(QPalette::Dark);
        desk_->setAlignment(Qt::AlignCenter);
        desk_->setWidget(sheet_);
        setLayout(ui::column({toolbar(), ui::grow(desk_)}));
        showPage();
        resize((sheet_->size() + aroundSheet).boundedTo(screen()->availableSize() * screenShare));
        ui::centreOnScreen(this);
        desk_->setFocus();
    }

private:
    QLayout* toolbar()
    {
        page_->setRange(1, std::max(1, document_.pageCount));
        for (const int percent : zoomPercents)
            zoom_->addItem(QString::number(percent) + u'%', percent);
        zoom_->setCurrentIndex(zoom_->findData(zoomThatFits()));
        ui::onAction(page_, &QSpinBox::valueChanged, this, [this] { showPage(); });
        ui::onAction(zoom_, &QComboBox::currentIndexChanged, this, [this] { showPage(); });

        QPushButton* print = ui::button("ButtonStampa", "&Stampa...", QStyle::SP_FileDialogDetailedView);
        QPushButton* save = ui::button("ButtonSalvaPdf", "Salva &PDF...", QStyle::SP_DialogSaveButton);
        ui::onClick(print, [this] { askAndPrint(); });
        ui::onClick(save, [this] { askAndSave(); });
        return ui::row({print, save, ui::stretch, turnButton("ButtonPrecedente", -1), "Pagina", page_,
                        ui::label("LabelPagine", text::format("di %d", document_.pageCount)),
                        turnButton("ButtonSuccessiva", 1), ui::stretch, "Zoom", zoom_,
                        answerButton("ButtonChiudi", "Chiudi", ui::Answer::Cancel)});
    }

    /// True size, unless the screen is narrower than the page.
    int zoomThatFits() const
    {
        const double room = screen()->availableSize().width() * screenShare - aroundSheet.width();
        int fitting = zoomPercents[0];
        for (const int percent : zoomPercents) {
            if (percent <= 100 && document_.pageSize.width() * pixelsPerMillimetre * percent / 100 <= room)
                fitting = percent;
        }
        return fitting;
    }

    QPushButton* turnButton(const QString& name, int step)
    {
        QPushButton* button = ui::button(name, {}, step < 0 ? QStyle::SP_ArrowLeft : QStyle::SP_ArrowRight);
        button->setToolTip(step < 0 ? "Pagina precedente" : "Pagina successiva");
        const auto turn = [this, step] { page_->setValue(page_->value() + step); };
        ui::onClick(button, turn);
        ui::onKey(this, step < 0 ? Qt::Key_PageUp : Qt::Key_PageDown, turn);
        return button;
    }

    void showPage()
    {
        sheet_->showPage(page_->value() - 1, zoom_->currentData().toInt());
        desk_->verticalScrollBar()->setValue(0);
    }

    QString fileName() const
    {
        static const QRegularExpression unfit(R"([^\w \-]+)", QRegularExpression::UseUnicodePropertiesOption);
        const QString name = QString(document_.title).remove(unfit).trimmed();
        return (name.isEmpty() ? "Stampa" : name) + ".pdf";
    }

    void askAndPrint()
    {
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, document_);
        QPrintDialog options(&printer, this);
        options.setMinMax(1, page_->maximum());
        if (options.exec() != Accepted)
            return;
        const ui::Busy busy(this);
        print(document_, printer);
    }

    void askAndSave()
    {
        const auto path =
            ui::ask({ui::Prompt::Kind::FileToSave, "Salva come PDF", "Documenti PDF (*.pdf)", fileName()});
        if (!path)
            return;
        const ui::Busy busy(this);
        savePdf(document_, *path);
    }

    const Document& document_;
    Sheet* sheet_;
    QScrollArea* desk_ = new QScrollArea;
    QSpinBox* page_ = ui::named<QSpinBox>("SpinPagina");
    QComboBox* zoom_ = ui::named<QComboBox>("ComboZoom");
};

} // namespace

void showPreview(const Document& document, QWidget* owner)
{
    PreviewWindow(document, owner).showModal();
}

} // namespace torvi::report
