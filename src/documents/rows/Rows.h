#pragma once

#include "platform/dataset/Dataset.h"
#include "warehouse/DMMagF.h"

/// Filling and pricing the current row of a dataset of document rows. The row is left in edit, for the caller
/// to post.
namespace torvi::documents {

struct RowFigures {
    double price = 0;
    double quantity = 0;
    double discount1 = 0, discount2 = 0, discount3 = 0;
};

/// Price by quantity, less the three discounts in cascade, rounded half away from zero.
double rowAmount(const RowFigures& figures, int decimals);
/// Sets IMPORTO from the row's own figures.
void writeRowAmount(db::Dataset& rows, int decimals);

enum class Party {
    Customer, ///< "C": the customer's price and discounts, and the agent's commission.
    Supplier, ///< "F": the net purchase price; the row keeps its discounts.
    Other,    ///< Priced as for a customer, without agent or commission.
};

/// The document whose rows are being typed.
struct RowEntry {
    Party party = Party::Customer;
    QString customer;
    QDate date;
    bool codeIsReadOnly = false; ///< The window does not let the article change, so the row is left alone.
    std::optional<int> vatCode;  ///< In place of the article's.
    std::optional<int> agent; ///< For a row that has none; stored in it only when the dataset's `tag` is 1.
};

/// Gives the row the article's description, unit, price, discounts, VAT code and amount; with "Qta1Auto",
/// also quantity 1. False when the article does not exist: if "ControlloTestoDoc1" is on, the operator is
/// then warned and the row's code and extension are cleared.
bool attachArticle(SessionCell session, TDataModuleMagF& warehouse, const QString& code,
                   const QString& extension, db::Dataset& rows, const RowEntry& entry);

} // namespace torvi::documents
