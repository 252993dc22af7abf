#include "documents/registration/RegistrationProposal.h"

#include "platform/process/Companion.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/Messages.h"
#include "warehouse/accounting/DMContabF.h"

namespace torvi::documents {
namespace {

int nextProtocolNumber(db::Transaction& transaction, const db::Record& invoice)
{
    const int year = invoice.date("DATADOCUMENTO").year();
    const db::Value highest = transaction.scalar(
        "select max(NPROTOCOLLO) from FATTURECAR where LINEA = :line and DATADOCUMENTO between :first and :last",
        {{"line", invoice.value("LINEA")}, {"first", QDate(year, 1, 1)}, {"last", QDate(year, 12, 31)}});
    return highest.integer() + 1;
}

QDate registrationDate(const QString& rule, db::Transaction& transaction, const db::Record& invoice)
{
    if (rule == u"1")
        return invoice.date("RECEPTION_TIME");
    if (rule != u"2")
        return QDate::currentDate();
    return transaction
        .scalar(
            "select first 1 DATAREGISTRAZIONE from FATTURECAR "
            "where RECEPTION_TIME is not null and DATAREGISTRAZIONE is not null order by RECEPTION_TIME desc")
        .date();
}

std::optional<QString> numberFromCompanion(int userNumber, QDate date)
{
    const auto fail = [](const QString& message) {
        ui::showError(message);
        return std::nullopt;
    };
    const process::Companion library("TorviPX.dll");
    if (!library.isLoaded())
        return fail("Impossibile calcolare il n° registrazione: non trovato il file TorviPX.dll");
    auto* search = library.function<std::int32_t(std::int32_t, const char*, char*)>("CercaUtltimaOperE");
    if (!search)
        return fail(
            "Impossibile calcolare il n° registrazione: non trovata funzione CercaUtltimaOperE nel file TorviPX.dll");

    try {
        constexpr int bufferSize = 12;
        char buffer[bufferSize + 1] = {}; // room for a terminator that nobody asked for
        const QByteArray day = text::date(date).toLatin1();
        const int length = search(userNumber, date.isValid() ? day.constData() : nullptr, buffer);
        if (length < 0 || length > bufferSize)
            throw Error(text::format("Lunghezza del risultato non valida: %d", length));
        return length == 0 ? std::nullopt : std::optional(text::fromWindows1252({buffer, length}));
    } catch (const std::exception& error) {
        return fail(
            "Impossibile calcolare il n° registrazione: errore nell'accesso alla DLL esterna per la ricerca dell'ultima registrazione\r" +
            messageOf(error));
    }
}

} // namespace

RegistrationProposal proposeRegistration(SessionCell session, int purchaseInvoiceId)
{
    db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
    const auto invoice =
        transaction.first("select LINEA, DATADOCUMENTO, RECEPTION_TIME from FATTURECAR where ID = :id",
                          {{"id", purchaseInvoiceId}});
    if (!invoice || invoice->isNull("DATADOCUMENTO"))
        throw Error(text::format("Fattura di carico %d non trovata o senza data", purchaseInvoiceId));
    RegistrationProposal proposal{
        .protocolNumber = nextProtocolNumber(transaction, *invoice),
        .date = registrationDate(session->ValoreTabX("PropostaDataRegistrazCarico", Scope::User), transaction,
                                 *invoice)};
    transaction.commit();

    if (session->isOn("ModoContabScad")) {
        const QDate day = proposal.date.isValid() ? proposal.date : QDate::currentDate();
        proposal.registrationNumber = QString::number(TDataModuleContabF(session).CalcolaNRegistrazione(day));
    } else {
        proposal.registrationNumber = numberFromCompanion(session->GetNumUser(), proposal.date);
    }
    return proposal;
}

} // namespace torvi::documents
