#include "automation/conversion/batch/CtrlProgress.h"

#include <QProgressBar>

namespace torvi {

QProgressBar* TCtrlProgress::Mostra(const QString& text, bool withBar)
{
    panel_.reset();
    panel_ = CreaFrameDialog(frame_, text, withBar);
    frame_->repaint();
    return withBar ? panel_->BarraProgresso : nullptr;
}

void TCtrlProgress::Libera()
{
    panel_.reset();
    frame_->repaint(); // the summary's next lines are not to appear under the panel
}

} // namespace torvi
