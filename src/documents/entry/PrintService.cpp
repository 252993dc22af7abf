/*
 * Loads and saves the three values of a TCorvanWayPrintConf as settings of the user. Both
 * functions go through the same key constants, so a changed key loses the values already stored
 * under the old one.
 */
#include "documents/entry/PrintService.h"

namespace torvi::documents {
namespace {

constexpr char addressKey[] = "DocF_CorvanWayPrint_URL";
constexpr char operatorKey[] = "DocF_CorvanWayPrint_Operatore";
constexpr char companyKey[] = "DocF_CorvanWayPrint_Ditta";

} // namespace

TCorvanWayPrintConf loadPrintService(SessionCell session)
{
    TCorvanWayPrintConf service{.URL = session->ValoreTabX(addressKey, Scope::User),
                                .Ditta = session->ValoreTabX(companyKey, Scope::User)};
    // An operator that is unset or not a number loads as 0.
    return service.SetOperatore(session->ValoreTabX(operatorKey, Scope::User).toInt());
}

bool savePrintService(SessionCell session, const TCorvanWayPrintConf& service)
{
    // Stops at the first failed write; the values set before it are not taken back.
    return session->SettaValoreTabX(addressKey, service.URL, Scope::User) &&
           session->SettaValoreTabX(operatorKey, QString::number(service.Operatore), Scope::User) &&
           session->SettaValoreTabX(companyKey, service.Ditta, Scope::User);
}

} // namespace torvi::documents
