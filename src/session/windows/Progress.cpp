/*
 * Builds two progress displays: a frame laid inside a parent window and a separate window. Their
 * owners move the bars through the public members.
 */
#include "session/windows/Progress.h"

#include "platform/ui/Messages.h"

#include <QApplication>

namespace torvi {

TFrameDialog::TFrameDialog(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(Panel | Raised);
    setLineWidth(2);
    setAutoFillBackground(true);
    LabelTesto->setAlignment(Qt::AlignCenter);
    LabelTesto->setWordWrap(true);
    BarraProgresso->setValue(0);
    setLayout(ui::column({ui::panel("PanelClient", ui::column({ui::grow(LabelTesto), BarraProgresso}))}));
    BarraProgresso->hide();
    resize(400, 100);
}

void TFrameDialog::ImpostaTesto(const QString& text)
{
    LabelTesto->setText(ui::displayed(text));
    repaint();
}

std::unique_ptr<TFrameDialog> CreaFrameDialog(QWidget* Genitore, const QString& Messaggio, bool MostraBarra)
{
    auto frame = std::make_unique<TFrameDialog>(Genitore);
    // Genitore must not be null. The place is computed once: in a parent of 1000 by 700, a frame
    // of 400 by 100 goes to 300, 300.
    frame->move(Genitore->width() / 2 - frame->width() / 2, Genitore->height() / 2 - frame->height() / 2);
    frame->MostraBarraProgresso(MostraBarra);
    // Shown before the text is set, because repaint does nothing on a hidden widget.
    frame->show();
    frame->ImpostaTesto(Messaggio);
    return frame;
}

// Without an owner, the window that is active at this moment becomes the parent.
TAvanzamentoForm::TAvanzamentoForm(QWidget* owner)
    : QWidget(owner ? owner : QApplication::activeWindow(), Qt::Dialog)
{
    setWindowTitle("Avanzamento");
    BarraProgresso->setValue(0);
    setLayout(ui::column({ui::panel("Panel1", ui::column({BarraProgresso}))}));
    resize(700, sizeHint().height());
}

} // namespace torvi
