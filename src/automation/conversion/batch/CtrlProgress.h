#pragma once

#include "session/windows/Progress.h"

namespace torvi {

/// The panel that lies over the batch frame while it waits for the cutting software.
class TCtrlProgress {
public:
    explicit TCtrlProgress(QWidget* frame) : frame_(frame) {}

    /// Replaces the panel shown before, if any. The bar is there only when asked for.
    QProgressBar* Mostra(const QString& text, bool withBar);
    void Libera();

private:
    QWidget* frame_;
    std::unique_ptr<TFrameDialog> panel_;
};

} // namespace torvi
