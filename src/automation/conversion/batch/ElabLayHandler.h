#pragma once

#include "automation/conversion/batch/AnteprimaDAO.h"
#include "automation/conversion/batch/CtrlProgress.h"
#include "automation/conversion/batch/CtrlRiepilogo.h"
#include "automation/exchange/LayElabAgent.h"

namespace torvi {

/// Takes a list of work orders through the cutting software with one wait, and keeps their statuses.
class TElabLayHandler {
public:
    TElabLayHandler(TDataModuleTorviRobo& module, TAnteprimaDAO& list, TCtrlProgress& progress,
                    TCtrlRiepilogo& summary);

    bool Verifica();
    /// Throws, with the reason, when the work order cannot join the list.
    void Aggiungi(const QString& Codice);
    /// The work orders to send: those of the list that are not done. Nothing when one of them cannot be sent,
    /// or when none is left to send.
    std::optional<TLayElabInfoList> Analizza();
    /// The wait shows its progress over the frame.
    LayOutcome Elabora(const TLayElabInfoList& batch);
    /// Checks every work order of the list, whatever its status. False when one fails.
    bool VerificaLay();

private:
    bool send(const TLayElabInfoList& batch);
    bool wait(int workOrders);
    LayOutcome collect(const TLayElabInfoList& batch);
    QStringList takeMessages() { return std::exchange(messages_, {}); }

    TDataModuleTorviRobo& module_;
    TAnteprimaDAO& list_;
    TCtrlProgress& progress_;
    TCtrlRiepilogo& summary_;
    QStringList messages_; ///< The engines' lines about the work order in hand.
    TLayElabAgent agent_;
};

} // namespace torvi
