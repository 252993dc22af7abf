#pragma once

#include "grid/look/Look.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QTableWidget>

namespace torvi {

/// Edits the titles, colours and visibility of a look. It answers Ok when the edits are to be stored.
class TPQZVGridForm : public ui::Dialog {
public:
    explicit TPQZVGridForm(QWidget* owner);

    /// Drops the edits made so far.
    void CaricaGriglia(const grid::Look& look);
    grid::Look editedLook() const;

    // These act on the whole look, so the grid handles them.
    QPushButton* const ButtonAspettoBase = ui::button("ButtonAspettoBase", "Aspetto Base");
    QPushButton* const ButtonAcqAspettoDa = ui::button("ButtonAcqAspettoDa", "Acq. aspetto da");

private:
    void SpeedButton1Click();
    void ButtonColoreDefaultClick();
    void ButtonChiudiClick();
    void setColour(int row, ui::StoredColour colour);

    grid::Look look_;
    QTableWidget* DBGrid1 = ui::named<QTableWidget>("DBGrid1");
};

} // namespace torvi
