/*
 * Offers the rest of the program one function for each intermediary and each kind of preview. A
 * BlueNext send runs through a `TFTE_InvioBlueNext` made for that one file, whose state becomes
 * the receipt; Gipo and Siap share `sendWith`, which runs a program and reads its exit code.
 */
#include "documents/einvoice/transmission/Transmission.h"

#include "documents/einvoice/Archive.h"
#include "documents/einvoice/transmission/BlueNextSender.h"
#include "documents/einvoice/transmission/BlueNextViewer.h"
#include "platform/process/Program.h"

namespace torvi::fte {
namespace {

// Index 0 is valid because `InviaFTEBlueNext` adds its file before anything can ask for a receipt.
Receipt receiptOf(const TFTE_InvioBlueNext& sender)
{
    return {.bookedName = sender.LeggiFile(0).NomePrenotato,
            .zipName = files::nameOf(sender.NomeFileZip()),
            .archiveId = sender.IdArchivio()};
}

/// The Gipo and Siap programs tell a failure by these exit codes alone: any other is a success.
enum ExitCode { BadInvocation = 1, FailedRun = 2, FailedTransmission = 3 };

void sendWith(TTabXForm& session, const QString& program, const QString& file)
{
    const Credentials account = Credentials::of(session);
    const process::Outcome outcome =
        process::run({.program = files::hostFolder() + program,
                      .arguments = {account.NomeUtente, account.revealedPassword(), files::resolve(file)}});
    // Checked first, since the exit code says something only about a program that ended by itself.
    if (!outcome.exitedNormally())
        throw Error("Errore generico durante l'invio");
    // There is no default case on purpose of the rule above: codes such as 0 or 4 leave the switch
    // and count as sent.
    switch (outcome.exitCode) {
    case BadInvocation:
        throw Error("Errore nell'invocazione dell'eseguibile " + files::nameOf(program));
    case FailedRun:
        throw Error("Errore nell'esecuzione dell'eseguibile " + files::nameOf(program));
    case FailedTransmission:
        throw Error("Errore nella trasmissione del file XML");
    }
}

} // namespace

Receipt InviaFTEBlueNext(TTabXForm& session, const QString& monthFolder, const QString& fileName)
{
    // Declared outside the `try`, so that the handler can still read what the sender had obtained.
    TFTE_InvioBlueNext sender(session, monthFolder);
    sender.AggiungiFile(files::join(monthFolder, fileName));
    try {
        sender.Invia();
    } catch (const Error& error) {
        // The receipt shows how far the send got. When only the filing fails, it carries the
        // booked name and the archive id, while the sender's zip path is still empty.
        throw SendError(messageOf(error), receiptOf(sender));
    }
    return receiptOf(sender);
}

void InviaFTEGIPO(TTabXForm& session, const QString& file)
{
    sendWith(session, "GIPO/Gipo.exe", file);
}

void InviaFTESIAP(TTabXForm& session, const QString& file)
{
    sendWith(session, "SIAP/Siap.exe", file);
}

void MostraAnteprimaDocumentoEmesso(TTabXForm& session, int invoiceId)
{
    TFTE_AnteprimaFileBlueNext(session).MostraFile(issuedFile(session, invoiceId));
}

void MostraAnteprimaDocumentoRicevuto(TTabXForm& session, int purchaseInvoiceId)
{
    TFTE_AnteprimaFileBlueNext(session).MostraFile(receivedFile(session, purchaseInvoiceId));
}

} // namespace torvi::fte
