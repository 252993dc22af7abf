#pragma once

#include "session/TabX.h"

/// Handing invoice files to an intermediary, through its own programs under the host's folder. Each operation
/// waits for them, and throws on every failure. The invoice file itself is never changed or moved.
namespace torvi::fte {

/// What a send through BlueNext has obtained. Each text is empty when its step has not run.
struct Receipt {
    QString bookedName;
    QString zipName;
    QString archiveId;
};

/// With an archive id, the invoice has been delivered and only its filing has failed: do not send it again.
class SendError : public Error {
public:
    SendError(const QString& message, Receipt obtained) : Error(message), receipt(std::move(obtained)) {}

    Receipt receipt;
};

/// Throws a `SendError`. The month's folder is the one of `ComponiPercorsoFTE`.
Receipt InviaFTEBlueNext(TTabXForm& session, const QString& monthFolder, const QString& fileName);
void InviaFTEGIPO(TTabXForm& session, const QString& file);
void InviaFTESIAP(TTabXForm& session, const QString& file);

// BlueNext shows the file in a window of its own.
void MostraAnteprimaDocumentoEmesso(TTabXForm& session, int invoiceId);
void MostraAnteprimaDocumentoRicevuto(TTabXForm& session, int purchaseInvoiceId);

} // namespace torvi::fte
