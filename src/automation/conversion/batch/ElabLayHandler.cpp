#include "automation/conversion/batch/ElabLayHandler.h"

#include "automation/exchange/LayoutCheck.h"
#include "platform/text/Format.h"
#include "session/windows/Progress.h"

namespace torvi {

using State = TAnteprimaDati::State;

TElabLayHandler::TElabLayHandler(TDataModuleTorviRobo& module, TAnteprimaDAO& list, Summary summary)
    : module_(module), list_(list), summary_(std::move(summary)), agent_(module, summaryIn(messages_))
{
}

bool TElabLayHandler::Verifica()
{
    const bool usable = agent_.Verifica();
    if (!usable)
        summary_.lines(0, takeMessages());
    return usable;
}

void TElabLayHandler::Aggiungi(const QString& Codice)
{
    if (list_.contains(Codice))
        throw Error(text::format("Bolla codice \"%s\" già in lista", Codice));
    messages_.clear();
    const auto info = agent_.find(Codice);
    if (!info)
        throw Error(takeMessages().join(u'\r'));
    list_.append({.Barcode = Codice,
                  .Status = info->processedBefore ? State::Avviso : State::Waiting,
                  .GiaElaborata = info->processedBefore,
                  .reference = info->bolla.reference,
                  .Descrizione = info->bolla.description,
                  .SubDir = info->folder.name});
    summary_.workOrder(0, Codice, takeMessages());
}

std::optional<TLayElabInfoList> TElabLayHandler::Analizza()
{
    messages_.clear();
    summary_.beginPhase("verifica bolle");
    TLayElabInfoList batch;
    int analysed = 0;
    for (const TAnteprimaDati& row : list_.rows()) {
        if (row.isDone())
            continue;
        ++analysed;
        if (const auto info = agent_.Analizza(row.Barcode))
            batch.push_back(*info);
        else
            list_.setStatus(row.Barcode, State::Errore);
        summary_.workOrder(1, row.Barcode, takeMessages());
    }
    summary_.endPhase();
    writeAnalysisTotals(analysed,
                        static_cast<int>(std::ranges::count_if(batch, &TLayElabInfo::processedBefore)));
    return std::ssize(batch) == analysed ? std::optional(batch) : std::nullopt;
}

LayOutcome TElabLayHandler::Elabora(const TLayElabInfoList& batch, QWidget* frame)
{
    if (!send(batch)) {
        summary_.line(0, "Elaborazione interrotta");
        return LayOutcome::Failed;
    }
    if (!wait(static_cast<int>(batch.size()), frame)) {
        for (const TAnteprimaDati& row : list_.rows())
            list_.setStatus(row.Barcode, State::Errore);
        return LayOutcome::Failed;
    }
    return collect(batch);
}

bool TElabLayHandler::send(const TLayElabInfoList& batch)
{
    summary_.beginPhase("preparazione files per lavorazione macchina");
    agent_.ContaIniziali();
    const bool allSent = std::ranges::all_of(batch, [this](const TLayElabInfo& info) {
        const bool sent = agent_.send(info);
        summary_.workOrder(1, info.bolla.barcode, takeMessages());
        if (!sent)
            list_.setStatus(info.bolla.barcode, State::Errore);
        return sent;
    });
    summary_.endPhase();
    return allSent;
}

bool TElabLayHandler::wait(int workOrders, QWidget* frame)
{
    summary_.beginPhase("attesa lavorazione macchina");
    const auto panel = CreaFrameDialog(frame, "Attesa", true);
    const bool processed = agent_.AttendiLavorazione(workOrders, panel->BarraProgresso);
    summary_.lines(1, takeMessages());
    summary_.endPhase();
    return processed;
}

LayOutcome TElabLayHandler::collect(const TLayElabInfoList& batch)
{
    summary_.beginPhase("riconoscimento files prodotti dalla lavorazione macchina");
    const int handled = static_cast<int>(batch.size());
    int failed = 0, logged = 0;
    for (const TLayElabInfo& info : batch) {
        if (!agent_.collect(info)) {
            ++failed;
            list_.setStatus(info.bolla.barcode, State::Errore);
        } else if (agent_.RegistraLog(info)) {
            ++logged;
            list_.setStatus(info.bolla.barcode, State::Elaborato);
        }
        summary_.workOrder(1, info.bolla.barcode, takeMessages());
    }
    summary_.endPhase();
    summary_.total("Totale bolle elaborate: ", handled);
    summary_.total("Totale bolle processate: ", handled - failed);
    if (failed > 0)
        summary_.total("Totale bolle fallite: ", failed);

    if (failed == handled)
        return LayOutcome::Failed;
    return logged == handled ? LayOutcome::Completed : LayOutcome::CompletedWithAnomalies;
}

bool TElabLayHandler::VerificaLay()
{
    messages_.clear();
    summary_.beginPhase("verifica lay");
    LayoutCheck check(module_, summaryIn(messages_));
    bool passed = true;
    for (const TAnteprimaDati& row : list_.rows()) {
        if (!check.VerificaLay(row.Barcode)) {
            list_.setStatus(row.Barcode, State::Errore);
            passed = false;
        }
        summary_.workOrder(1, row.Barcode, takeMessages());
    }
    summary_.endPhase();
    writeAnalysisTotals(list_.rowCount(), 0);
    return passed;
}

void TElabLayHandler::writeAnalysisTotals(int analysed, int withWarning) const
{
    summary_.total("Totale bolle in lista: ", list_.rowCount());
    summary_.total("Totale bolle analizzate: ", analysed);
    if (withWarning > 0)
        summary_.total("Totale bolle con segnalazione: ", withWarning);
}

} // namespace torvi
