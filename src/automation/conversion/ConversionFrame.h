#pragma once

#include "automation/exchange/LayElabAgent.h"
#include "platform/ui/Controls.h"

namespace torvi {

/// What "Elabora -> LAY" does, in the order of the window's choices.
enum class LayMode { ProcessOnly = 0, ProcessAndCheck = 1, CheckOnly = 2 };

/// What the two pages of the conversion window have in common: a code field, a summary, and their questions.
class ConversionFrame : public QWidget {
public:
    virtual void ElaboraLAY(LayMode mode) = 0;

    QLineEdit* const EditCodice = ui::named<QLineEdit>("EditCodice");
    /// The window handles its click, since it knows the mode.
    QPushButton* const ButtonElaboraLAY =
        ui::button("ButtonElaboraLAY", "Elabora -> LAY", QStyle::SP_MediaPlay);

protected:
    ConversionFrame(const QString& name, TDataModuleTorviRobo& module, const QCheckBox* CheckControlloCodici);

    static QLabel* codeLabel(const QString& name);
    QLayout* summaryPane() const;

    /// Empties the field for the next scan. Throws when its code cannot be used.
    QString takeCode();
    static bool confirmRun(bool hasWarnings);
    static void announce(LayOutcome outcome);

    TDataModuleTorviRobo& module_;
    QPlainTextEdit* const MemoRiepilogo = ui::memo("MemoRiepilogo");

private:
    const QCheckBox* mendScanner_;
};

} // namespace torvi
