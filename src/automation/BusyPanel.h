#pragma once

#include "platform/ui/Actions.h"
#include "session/windows/Progress.h"

namespace torvi {

/// While it exists, a progress panel lies over the widget, whose window takes no click and cannot be closed.
class BusyPanel {
public:
    BusyPanel(QWidget* widget, const QString& text, bool withBar)
        : busy_(widget), frame_(CreaFrameDialog(widget, text, withBar))
    {
    }

    QProgressBar* bar() const { return frame_->BarraProgresso; }

private:
    ui::Busy busy_;
    std::unique_ptr<TFrameDialog> frame_;
};

} // namespace torvi
