#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

namespace torvi {

/// Asks what to do with a drawing that fits no order. It closes only on a choice.
class TMappaFileDxfArtNoOrdForm : public ui::Dialog {
public:
    enum class Choice { None = 0, Skip = 1, Move = 2, Stop = 3 };

    TMappaFileDxfArtNoOrdForm(QWidget* owner, const QString& fileName, const QString& reason);

    Choice Scelta = Choice::None;

private:
    bool mayClose(ui::Answer) override;
};

} // namespace torvi
