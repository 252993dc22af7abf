#pragma once

#include <QElapsedTimer>

class QProgressBar;

namespace torvi {

/// Moves a progress bar, if there is one, through a known number of steps, and keeps its window painted.
class ProgressSteps {
public:
    ProgressSteps(QProgressBar* bar, int total);

    void step();

private:
    QProgressBar* bar_;
    int total_;
    int done_ = 0;
    QElapsedTimer sincePainting_;
};

} // namespace torvi
