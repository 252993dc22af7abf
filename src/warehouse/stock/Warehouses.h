#pragma once

#include "session/TabX.h"

/// Warehouses and their openings. An opening starts a warehouse's progressives anew; id 0 stands for none.
namespace torvi::warehouse {

/// The warehouse that the user works in; 0 when none was chosen.
int userWarehouse(TTabXForm& session);
void setUserWarehouse(TTabXForm& session, std::optional<int> warehouse);

/// Empty when there is no such warehouse.
QString warehouseName(db::Transaction& transaction, int warehouse);
/// What to tell an operator who would work in this warehouse; nothing when it exists.
std::optional<QString> warehouseProblem(db::Transaction& transaction, std::optional<int> warehouse);

/// By date. A database that has no table of openings yet has none.
int latestOpening(db::Transaction& transaction, int warehouse);

} // namespace torvi::warehouse
