#pragma once

#include "session/TabX.h"
#include "session/helpers/Dates.h"

/// Closings, and what an account has moved since one. A date that is not `DataValida` sets no limit.
namespace torvi {

struct TChiusuraApertura {
    QDate closing = noDate;
    QDate opening = noDate;
};

/// At most one of the two balances is above 0.
struct TProgrPConti {
    QString account;
    double debit = 0;
    double credit = 0;
    double debitBalance = 0;
    double creditBalance = 0;
};

struct TPartitario_Riga {
    QDate date;
    QString reason, description, documentNumber, side, counterAccount;
    double amount = 0;
};

/// An account card, for the callers that print one.
struct TPartitario {
    QString account;
    quint8 party = 2; ///< Neither a customer's nor a supplier's.
    double openingDebit = 0;
    double openingCredit = 0;
    qint32 year = 0;
    std::vector<TPartitario_Riga> rows;
};

/// Prepared once, for a series of accounts; each computation sees what is committed at that moment.
class TCalcoloProgrPConti {
public:
    explicit TCalcoloProgrPConti(db::Connection& database);

    /// Over the registrations of those days, both included. A VAT movement counts with its VAT alone.
    TProgrPConti CalcolaProgressivi(const QString& account, QDate first = noDate, QDate last = noDate);

private:
    db::Transaction transaction_;
    db::Statement totals_;
};

namespace accounting {

/// The latest closing before that day.
TChiusuraApertura lastClosing(db::Connection& database, QDate before);

struct Balance {
    double amount = 0;
    /// Empty for no balance. With the setting ColonnaRiportoSaldo on, the side it stands on; else the other.
    QString side;
};

Balance balanceSinceLastClosing(SessionCell session, const QString& account);

} // namespace accounting
} // namespace torvi
