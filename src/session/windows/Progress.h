#pragma once

#include "platform/ui/Controls.h"

#include <QFrame>

#include <memory>

namespace torvi {

/// A message and a progress bar, laid over the middle of a busy window.
class TFrameDialog : public QFrame {
public:
    explicit TFrameDialog(QWidget* parent);

    /// Painted at once, since the caller is about to keep the thread busy.
    void ImpostaTesto(const QString& text);
    void MostraBarraProgresso(bool visible) { BarraProgresso->setVisible(visible); }

    QLabel* const LabelTesto = ui::label("LabelTesto");
    QProgressBar* const BarraProgresso = ui::named<QProgressBar>("BarraProgresso");
};

/// Shown until the result is destroyed, which must happen before its parent is.
std::unique_ptr<TFrameDialog> CreaFrameDialog(QWidget* Genitore, const QString& Messaggio, bool MostraBarra);

/// A progress bar in a window of its own; show it without modality.
class TAvanzamentoForm : public QWidget {
public:
    explicit TAvanzamentoForm(QWidget* owner = nullptr);

    QProgressBar* const BarraProgresso = ui::named<QProgressBar>("BarraProgresso");
};

} // namespace torvi
