#pragma once

#include "warehouse/accounting/Accounts.h"

#include <QStringList>

/// The requests with which accounting codes are picked from the search companion.
namespace torvi::accounting {

enum class Search {
    Accounts,
    Reasons,
    Payments,
    Customers,
    Suppliers,
    VatRegisters,
    VatCodes,
    CustomerPaymentReasons,
    SupplierPaymentReasons,
    VatMonths
};

/// The dialog opens on the row whose returned columns hold the starting values, when all are given.
/// A level restricts the accounts to those of that level.
QString searchRequest(Search search, const QStringList& startingValues, TTipoConto level = TTipoConto::None);

} // namespace torvi::accounting
