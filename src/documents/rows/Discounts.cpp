#include "documents/rows/Discounts.h"

namespace torvi::documents {
namespace {

double figureOf(SessionCell session, const QString& select, const db::Value& code)
{
    return session->IBTransaction1.scalar(select + " where CODICE = :code", {{"code", code}}).number();
}

} // namespace

double paymentDiscount(SessionCell session, std::optional<int> payment)
{
    return figureOf(session, "select PERCSCONTOSULPAGAMENTO from PAGAMENT", payment);
}

double customerDiscount(SessionCell session, const QString& customer, bool waived)
{
    const int rule = session->ValoreTabX("ScontiDaClienteFattura").toInt();
    if (rule == 1 || (rule == 0 && waived))
        return 0;
    return figureOf(session, "select PERCSCONTO from CLIENTI", db::nullIfEmpty(customer));
}

double paymentAndCustomerDiscount(SessionCell session, std::optional<int> payment, const QString& customer,
                                  bool waived)
{
    const double ofPayment = paymentDiscount(session, payment);
    return cascaded(ofPayment > 0.01 ? ofPayment : 0, customerDiscount(session, customer, waived));
}

double agentCommission(SessionCell session, std::optional<int> agent)
{
    return figureOf(session, "select PROVVIGIONE from AGENTI", agent);
}

double bankCharges(SessionCell session, std::optional<int> payment)
{
    return figureOf(session, "select NUMERORATE * SPESEBANCARIE from PAGAMENT", payment);
}

} // namespace torvi::documents
