/*
 * Carries the list through the cutting software in phases: analysis, sending, a single wait for
 * all the orders, then collection of the results order by order. The caller runs `Analizza` first
 * and passes its batch to `Elabora`; `VerificaLay` works on the list by itself. The engines write
 * into `messages_`, which is emptied after each order so that its lines land in that order's block
 * of the summary. Rows are matched to the batch by barcode.
 */
#include "automation/conversion/batch/ElabLayHandler.h"

#include "automation/exchange/LayoutCheck.h"
#include "platform/text/Format.h"

#include <QScopeGuard>

namespace torvi {

using State = TAnteprimaDati::State;

TElabLayHandler::TElabLayHandler(TDataModuleTorviRobo& module, TAnteprimaDAO& list, TCtrlProgress& progress,
                                 TCtrlRiepilogo& summary)
    : module_(module), list_(list), progress_(progress), summary_(summary),
      agent_(module, summaryIn(messages_))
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
    // Barcodes must be unique in the list, since a status is set through them.
    if (list_.contains(Codice))
        throw Error(text::format("Bolla codice \"%s\" già in lista", Codice));
    messages_.clear();
    const auto info = agent_.find(Codice);
    // The reasons gathered during the search become the text of the error, so they reach the
    // operator's message and not the summary.
    if (!info)
        throw Error(takeMessages().join(u'\r'));
    // An order processed before may still join, with a warning; `Avviso` does not count as done,
    // so the analysis includes it.
    list_.append({.Barcode = Codice,
                  .Status = info->processedBefore ? State::Avviso : State::Waiting,
                  .GiaElaborata = info->processedBefore,
                  .Articolo = info->bolla.reference.Articolo,
                  .Descrizione = info->bolla.description,
                  .TagAlternativo = info->bolla.reference.ArticoloAlternativo,
                  .Modello = info->bolla.reference.Modello,
                  .SubDir = info->folder.name});
    summary_.workOrder(0, Codice, takeMessages());
}

std::optional<TLayElabInfoList> TElabLayHandler::Analizza()
{
    messages_.clear();
    summary_.beginPhase("verifica bolle");
    TElabLayConteggi counts;
    TLayElabInfoList batch;
    for (const TAnteprimaDati& row : list_.rows()) {
        ++counts.inList;
        // Counted as listed but not as analysed, so the two totals can differ.
        if (row.isDone())
            continue;
        ++counts.analysed;
        if (const auto info = agent_.Analizza(row.Barcode)) {
            batch.push_back(*info);
            if (info->processedBefore)
                ++counts.withWarning;
        } else {
            // Changes the row in place without resizing the vector, so the loop over it stays
            // valid.
            list_.setStatus(row.Barcode, State::Errore);
        }
        summary_.workOrder(1, row.Barcode, takeMessages());
    }
    summary_.endPhase();
    summary_.analysisTotals(counts);
    // An empty batch would be waited for, and reported as failed.
    if (counts.analysed == 0)
        summary_.line(0, "Nessuna bolla da elaborare");
    // All or nothing: with three analysed and one refused, the batch holds 2 against 3 and nothing
    // is returned. The refused row is now done, so the next call analyses 2, and returns both if
    // they pass.
    return counts.analysed > 0 && std::ssize(batch) == counts.analysed ? std::optional(batch) : std::nullopt;
}

LayOutcome TElabLayHandler::Elabora(const TLayElabInfoList& batch)
{
    if (!send(batch)) {
        summary_.line(0, "Elaborazione interrotta");
        return LayOutcome::Failed;
    }
    if (!wait(static_cast<int>(batch.size()))) {
        // One wait serves the whole batch, so its failure singles out no order and every row is
        // marked.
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
    // Stops at the first order that cannot be sent, and the later ones are not tried.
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

bool TElabLayHandler::wait(int workOrders)
{
    summary_.beginPhase("attesa lavorazione macchina");
    // Takes the panel away on leaving, even when the wait throws.
    const auto freePanel = qScopeGuard([this] { progress_.Libera(); });
    const bool processed = agent_.AttendiLavorazione(workOrders, progress_.Mostra("Attesa", true));
    summary_.lines(1, takeMessages());
    summary_.endPhase();
    return processed;
}

LayOutcome TElabLayHandler::collect(const TLayElabInfoList& batch)
{
    summary_.beginPhase("riconoscimento files prodotti dalla lavorazione macchina");
    TElabLayConteggi counts;
    bool anomalies = false;
    for (const TLayElabInfo& info : batch) {
        ++counts.handled;
        if (!agent_.collect(info)) {
            ++counts.failed;
            list_.setStatus(info.bolla.barcode, State::Errore);
            anomalies = true;
        } else {
            ++counts.succeeded;
            // An order whose results were collected but not logged counts as succeeded, yet its
            // row keeps its earlier status and the outcome has anomalies.
            if (agent_.RegistraLog(info))
                list_.setStatus(info.bolla.barcode, State::Elaborato);
            else
                anomalies = true;
        }
        summary_.workOrder(1, info.bolla.barcode, takeMessages());
    }
    summary_.endPhase();
    summary_.runTotals(counts);

    // The batch fails only when no order came through: one failure out of three gives anomalies,
    // three out of three give `Failed`.
    if (counts.failed == counts.handled)
        return LayOutcome::Failed;
    return anomalies ? LayOutcome::CompletedWithAnomalies : LayOutcome::Completed;
}

bool TElabLayHandler::VerificaLay()
{
    messages_.clear();
    summary_.beginPhase("verifica lay");
    LayoutCheck check(module_, summaryIn(messages_));
    TElabLayConteggi counts;
    for (const TAnteprimaDati& row : list_.rows()) {
        ++counts.inList;
        ++counts.analysed;
        if (check.VerificaLay(row.Barcode)) {
            ++counts.succeeded;
        } else {
            ++counts.failed;
            // Only a failure changes the row; an order that passes keeps the status it had.
            list_.setStatus(row.Barcode, State::Errore);
        }
        summary_.workOrder(1, row.Barcode, takeMessages());
    }
    summary_.endPhase();
    summary_.analysisTotals(counts);
    return counts.failed == 0;
}

} // namespace torvi
