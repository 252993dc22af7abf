/*
 * Compares the charge typed on a document with the cost stored for its carrier and settles with
 * the operator what the charge becomes. Two settings decide whether it runs at all. It changes
 * nothing itself: the caller must apply the amount it returns.
 */
#include "documents/entry/TransportCharge.h"

#include "documents/Amounts.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Rounding.h"

#include <cmath>

namespace torvi::documents {
namespace {

bool agrees(const QString& question)
{
    return ui::confirm(question, ui::Message::Kind::Warning);
}

QString termsName(SessionCell session, const QString& code)
{
    const auto terms = session->IBTransaction1.first("select DESCRIZIONE from PORTO where CODICE = :code",
                                                     {{"code", text::parseInteger(code)}});
    return terms ? terms->text(0) : code;
}

double carrierCost(SessionCell session, std::optional<int> carrier)
{
    // Without a carrier the parameter is null, and a comparison with null matches no row.
    const db::Value cost = session->IBTransaction1.scalar(
        "select IMPORTOSPESE from VETTORI where CODICE = :code", {{"code", carrier}});
    return roundHalfToEven(2, cost.number());
}

} // namespace

std::optional<double> checkTransportCharge(SessionCell session, const Transport& transport)
{
    const QString chargedTerms = session->ValoreTabX("PortoCostiTraspAuto");
    if (!session->isOn("AssCostiTraspAuto") || chargedTerms.isEmpty())
        return std::nullopt;
    // The document's terms are tested first because two empty optionals compare equal: without
    // that test, a setting that is not a number would match a document without terms.
    const bool hasChargedTerms =
        transport.carriageTerms && transport.carriageTerms == text::parseInteger(chargedTerms);
    const double cost = carrierCost(session, transport.carrier);

    if (std::abs(transport.charge) <= negligibleAmount) {
        if (!hasChargedTerms || cost == 0)
            return std::nullopt;
        ui::inform("Attenzione: aggiorno spese trasporto euro " + text::grouped(cost, 2));
        return cost;
    }

    // From here the charge is not negligible. A yes to one of these questions removes it and ends
    // the check; a no goes on to the next, so the operator may be asked several times.
    if (!hasChargedTerms &&
        agrees(
            text::format("Assegnate spese trasporto ma il porto non è \"%s\" - Procedo alla rimozione spese?",
                         termsName(session, chargedTerms))))
        return 0;
    if (transport.transportBy != u"VETTORE" &&
        agrees(
            "Assegnate spese trasporto ma il trasporto non è a cura del vettore - Procedo alla rimozione spese?"))
        return 0;
    if (!transport.carrier &&
        agrees("Assegnate spese trasporto ma il vettore non è specificato - Procedo alla rimozione spese?"))
        return 0;

    // The amounts are compared as shown, with two decimals, so that 12.001 against 12.00 raises no
    // question.
    const QString assigned = text::grouped(transport.charge, 2), expected = text::grouped(cost, 2);
    if (assigned != expected &&
        agrees(text::format(
            "Le spese trasporto assegnate sono %s ma per il trasportatore corrente è previsto %s - Provvedo alla correzione?",
            assigned, expected)))
        return cost;
    return std::nullopt;
}

} // namespace torvi::documents
