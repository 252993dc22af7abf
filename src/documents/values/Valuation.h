#pragma once

#include "warehouse/DMMagF.h"

/// What the steps that carry a serial's unit value forward have in common.
namespace torvi::documents {

/// By more than the twelfth significant digit.
bool valuesDiffer(double first, double second);

/// The movement that carries a serial's value into the stock, and the progressives that it counts in.
struct ValuedMovement {
    int id = 0; ///< 0 when there is none.
    int warehouse = 0;
    int opening = 0; ///< The warehouse's latest.
};

/// For a select on `MOVMAG M`: the columns that `movementOf` reads.
inline const QString movementColumns =
    "M.ID, M.MAGAZZINO, (select first 1 A.IDAPERTURA from APERTUREMAG A "
    "where A.MAGAZZINO = M.MAGAZZINO order by A.DATAAPERTURA desc) as IDAPERTURA";
ValuedMovement movementOf(const db::Record& row);

/// Throws the failure, followed on a new line by the database's own text.
void updateOrThrow(db::Transaction& transaction, const QString& sql, const db::Params& params,
                   const QString& failure);
void writeMovementPrice(db::Transaction& transaction, int movement, double value, const QString& failure);
void writeSerialValue(db::Transaction& transaction, const QString& serial, double value,
                      const QString& failure);

/// From the committed movements up to today. Commits the transaction, or rolls it back and throws.
void recalculateArticle(TDataModuleMagF& warehouse, db::Transaction& transaction,
                        const ValuedMovement& movement, const QString& article);

} // namespace torvi::documents
