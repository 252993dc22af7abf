#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "session/TabX.h"

namespace torvi {

/// Edits the leather settings. They are saved however the window is closed.
class TImpostazioniPelliForm : public ui::Dialog {
public:
    TImpostazioniPelliForm(QWidget* owner, SessionCell session);

private:
    QLineEdit* settingEdit(const QString& name, const char* key);
    bool mayClose(ui::Answer) override;

    SessionCell session_;
    std::vector<std::pair<const char*, QLineEdit*>> edits_;
    QCheckBox* CheckBoxRiportoAutomaticoDataOraReso = ui::named<QCheckBox>(
        "CheckBoxRiportoAutomaticoDataOraReso", "Riporto automatico data ora inizio trasporto");
};

} // namespace torvi
