#pragma once

#include "automation/mapping/AcqFileArrivo.h"
#include "automation/mapping/MappaAuto.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QSpinBox>
#include <QTimer>

namespace torvi {

/// Asks for the mapping of a new drawing. Yes (typed) and Ok (from the orders) leave it in `combinations`; No
/// passes over the drawing, and Cancel stops the acquisition.
class TMappaFileDxFAcqFileDaMappareForm : public ui::Dialog {
public:
    TMappaFileDxFAcqFileDaMappareForm(QWidget* owner, TDataModuleTorviRobo& module, TAcqFileArrivo& Arrivo,
                                      const IncomingDrawing& drawing);

    std::vector<ArticleReference> combinations;

private:
    QLayout* fields();
    bool mayClose(ui::Answer answer) override;

    std::optional<QString> description() const;
    void showDescription();
    void searchArticle();
    bool takeTyped();

    void mapAutomatically();
    bool takeProposed(const std::vector<TMappaAuto::Order>& orders);
    void askWhatToDo(const QString& reason);

    TDataModuleTorviRobo& module_;
    TAcqFileArrivo& acquisition_;
    files::Entry file_;
    QLineEdit* EditArticolo = ui::named<QLineEdit>("EditArticolo");
    QLineEdit* StaticArticolo = ui::named<QLineEdit>("StaticArticolo");
    QLineEdit* EditModello = ui::named<QLineEdit>("EditModello");
    QSpinBox* SpinEditGiorniAnalisi = ui::named<QSpinBox>("SpinEditGiorniAnalisi");
    QTimer TimerArticolo;
};

} // namespace torvi
