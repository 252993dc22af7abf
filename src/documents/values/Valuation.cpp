/*
 * Gathers the comparison, the writes and the recalculation shared by the steps that revalue
 * serials. The price and serial writes go through updateOrThrow and leave the commit to the
 * caller, while the recalculation needs those prices to be committed already.
 */
#include "documents/values/Valuation.h"

#include "platform/firebird/Explained.h"
#include "platform/text/Format.h"

#include <cmath>

namespace torvi::documents {

// The tolerance scales with the smaller value: around 2.5 it is 2.5e-12. If one side is 0 the
// tolerance is 0 too, so any other value differs from it, while two zeros are equal.
bool valuesDiffer(double first, double second)
{
    return std::abs(first - second) > std::min(std::abs(first), std::abs(second)) * 1e-12;
}

ValuedMovement movementOf(const db::Record& row)
{
    return {row.integer("ID"), row.integer("MAGAZZINO"), row.integer("IDAPERTURA")};
}

void updateOrThrow(db::Transaction& transaction, const QString& sql, const db::Params& params,
                   const QString& failure)
{
    explained(failure + u'\r', [&] { transaction.execute(sql, params); });
}

void writeMovementPrice(db::Transaction& transaction, int movement, double value, const QString& failure)
{
    updateOrThrow(transaction, "update MOVMAG set PREZZO = :value where ID = :id",
                  {{"value", value}, {"id", movement}}, failure);
}

// Sets both columns, because syncMaterialValue prefers VALORE_TMP and would otherwise go on
// reading the old value.
void writeSerialValue(db::Transaction& transaction, const QString& serial, double value,
                      const QString& failure)
{
    updateOrThrow(transaction,
                  "update SERIALI set VALORE_INIZIALE = :value, VALORE_TMP = :value where SERIALE = :serial",
                  {{"value", value}, {"serial", serial}}, failure);
}

void recalculateArticle(TDataModuleMagF& warehouse, db::Transaction& transaction,
                        const ValuedMovement& movement, const QString& article)
{
    const warehouse::Period period = {movement.warehouse, movement.opening, {}, QDate::currentDate()};
    // The recalculation reports failure through its result; turning it into an Error lets callers
    // handle it like a failed update.
    if (const auto outcome = warehouse.RicalcoloProgMagTr(period, {article}, transaction); !outcome)
        throw Error(text::format("Impossibile ricalcolare i progressivi dell'articolo \"%s\"\r%s", article,
                                 outcome.error));
}

} // namespace torvi::documents
