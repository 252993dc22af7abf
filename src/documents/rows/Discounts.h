#pragma once

#include "session/TabX.h"

/// Percentages and charges that come with payment terms, customers and agents. An unknown code gives 0.
namespace torvi::documents {

/// The one discount that equals the second taken on what the first leaves: 10 and 10 make 19.
constexpr double cascaded(double first, double second)
{
    return first + (100 - first) * second / 100;
}

double paymentDiscount(SessionCell session, std::optional<int> payment);
/// "ScontiDaClienteFattura" says when it applies: 0 unless the caller waives it, 1 never, others always.
double customerDiscount(SessionCell session, const QString& customer, bool waived);
/// Both, cascaded. A payment discount of 0.01 or less does not count.
double paymentAndCustomerDiscount(SessionCell session, std::optional<int> payment, const QString& customer,
                                  bool waived);

double agentCommission(SessionCell session, std::optional<int> agent);
/// For all the instalments together.
double bankCharges(SessionCell session, std::optional<int> payment);

} // namespace torvi::documents
