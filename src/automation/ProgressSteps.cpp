/*
 * Turns counted steps into a percentage and repaints no more often than every 50 ms, so that short
 * steps are not slowed by painting.
 */
#include "automation/ProgressSteps.h"

#include "platform/ui/Actions.h"

#include <QProgressBar>

namespace torvi {

// At least 1, so that an empty job cannot divide by zero.
ProgressSteps::ProgressSteps(QProgressBar* bar, int total) : bar_(bar), total_(std::max(total, 1))
{
    if (bar_) {
        bar_->setRange(0, 100);
        bar_->setValue(0);
    }
    sincePainting_.start();
}

void ProgressSteps::step()
{
    constexpr int paintingIntervalMs = 50;
    if (!bar_)
        return;
    // With a total of 3, the first step shows 33 and the second 67.
    bar_->setValue(qRound(100.0 * ++done_ / total_));
    if (sincePainting_.hasExpired(paintingIntervalMs)) {
        ui::keepPainting();
        sincePainting_.restart();
    }
}

} // namespace torvi
