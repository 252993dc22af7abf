#pragma once

#include "automation/FeatureWindow.h"
#include "automation/mapping/AcqFileArrivo.h"
#include "platform/dataset/QueryDataset.h"
#include "platform/ui/Controls.h"

namespace torvi {

/// Shows which drawing belongs to each article, maps the orders, takes in new drawings and copies them out.
class TMappaFileDxfForm : public FeatureWindow {
public:
    explicit TMappaFileDxfForm(TDataModuleTorviRobo& module);

private:
    QWidget* gridAndSummary();
    QLayout* buttons();
    void FormClose() override;
    void RiapriDati();
    void VerificaCartella() const;

    // Each keeps the window busy, and shows a failure as a warning.
    bool check(const std::function<void()>& work);
    bool run(const std::function<void(QProgressBar*)>& work);
    void addList(const QString& heading, const QStringList& lines);
    void complete();

    void ButtonMappaClick();
    void ButtonCopiaClick();
    void ButtonAcquisisciClick();
    // False stops the acquisition.
    bool FileGiaMappato(TAcqFileArrivo& Arrivo, const IncomingDrawing& drawing);
    bool NuovoFile(TAcqFileArrivo& Arrivo, const IncomingDrawing& drawing);

    db::Transaction transaction_;
    db::QueryDataset QueryDati{transaction_};
    QLineEdit* EditDirectory = ui::named<QLineEdit>("EditDirectory");
    QPlainTextEdit* MemoRiepilogo = ui::memo("MemoRiepilogo");
};

void ShowMappaFileDxfForm(int userNumber, int windowKey);

} // namespace torvi
