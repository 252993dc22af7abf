/*
 * Runs one work order at a time from the code field, along two routes: its drawing goes through
 * `converter_`, or its layout through `agent_` and `LayoutCheck`. Both routes enter by `withCode`,
 * which obtains a usable code before any work starts. The engines share one summary pane for their
 * details, while message boxes tell the final result.
 */
#include "automation/conversion/ConversioneDxfSingola.h"

#include "automation/BusyPanel.h"
#include "automation/exchange/LayoutCheck.h"

#include <QScopeGuard>

namespace torvi {
namespace {

// The panel lives until the work has returned, so it is gone before the caller announces the
// result.
template <typename Work>
auto whileBusy(QWidget* frame, Work work)
{
    const BusyPanel panel(frame, "Elaborazione in corso", false);
    return work();
}

LayOutcome exchange(TLayElabAgent& agent, const TLayElabInfo& info)
{
    agent.ContaIniziali();
    // The first failing step skips the rest. Logging comes after the results are collected, so its
    // failure only lowers the outcome to one with anomalies.
    if (!agent.send(info) || !agent.AttendiLavorazione(1, nullptr) || !agent.collect(info))
        return LayOutcome::Failed;
    return agent.RegistraLog(info) ? LayOutcome::Completed : LayOutcome::CompletedWithAnomalies;
}

} // namespace

TConversioneDxfSingolaFrame::TConversioneDxfSingolaFrame(TDataModuleTorviRobo& module,
                                                         const QCheckBox* CheckControlloCodici)
    : ConversionFrame("ConversioneDxfSingolaFrame", module, CheckControlloCodici),
      converter_(module, summaryIn(MemoRiepilogo)), agent_(module, summaryIn(MemoRiepilogo))
{
    QPushButton* convertButton = ui::button("ButtonElaboraSHC", "Elabora -> SHC", QStyle::SP_MediaPlay);
    ui::onClick(convertButton, [this] { withCode([this](const QString& code) { convert(code); }); });
    setLayout(ui::column({codeLabel("LabelBarcode"),
                          ui::row({ui::grow(EditCodice), convertButton, ButtonElaboraLAY}),
                          ui::grow(summaryPane())}));
    // Each button depends on its own engine's check, so one route can be usable without the other.
    convertButton->setEnabled(converter_.Verifica());
    ButtonElaboraLAY->setEnabled(agent_.Verifica());
}

void TConversioneDxfSingolaFrame::ElaboraLAY(LayMode mode)
{
    withCode([&](const QString& code) {
        // `CheckOnly` skips the processing, `ProcessOnly` ends after it, and another mode checks
        // only if `process` returned true.
        if ((mode == LayMode::CheckOnly || process(code)) && mode != LayMode::ProcessOnly)
            check(code);
    });
}

void TConversioneDxfSingolaFrame::withCode(const std::function<void(const QString&)>& work)
{
    const auto refocus = qScopeGuard([this] { EditCodice->setFocus(); });
    MemoRiepilogo->clear();
    QString code;
    try {
        code = takeCode();
    } catch (const Error& error) {
        return ui::warn("Elaborazione non consentita\r" + messageOf(error));
    }
    // Outside the `try`, so an error from the work itself is not reported as a refused code.
    work(code);
}

void TConversioneDxfSingolaFrame::convert(const QString& code)
{
    try {
        converter_.Prepara(code);
    } catch (const Error& error) {
        return ui::warn(messageOf(error));
    }
    if (!ui::confirm("Avviare la conversione?"))
        return;
    if (whileBusy(this, [&] { return converter_.Esegui(); }))
        ui::inform("Conversione effettuata");
    else
        ui::showError("Conversione fallita");
}

bool TConversioneDxfSingolaFrame::process(const QString& code)
{
    const auto info = agent_.Analizza(code);
    if (!info) {
        ui::warn("Elaborazione non consentita");
        return false;
    }
    if (!confirmRun(info->processedBefore))
        return false;
    const LayOutcome outcome = whileBusy(this, [&] { return exchange(agent_, *info); });
    announce(outcome);
    // Completion with anomalies still counts as processed, so the check can follow.
    return outcome != LayOutcome::Failed;
}

void TConversioneDxfSingolaFrame::check(const QString& code)
{
    if (LayoutCheck(module_, summaryIn(MemoRiepilogo)).VerificaLay(code))
        ui::inform("Verifica completata");
    else
        ui::showError("Verifica fallita");
}

} // namespace torvi
