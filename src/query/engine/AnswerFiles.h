#pragma once

#include "platform/tables/TableFile.h"
#include "query/QueryOptions.h"
#include "query/engine/Look.h"

/// Answers and looks kept as table files. The answers of a folder are numbered: R01.DB, R02.DB and so on.
namespace torvi::query {

/// The first name that the folder does not hold yet.
QString CreaRisposteMultiple(const QString& folder);
/// Whether the first answers, that many of them, have fields of the same names and types.
bool AppendiTabelleCompatibili(int count, const QString& folder);
/// Makes the destination anew with their rows, and leaves it open.
void AppendiTabelle(int count, db::TableFile& destination, const QString& folder);

/// Whether two open tables have the same fields. The operator decides on each difference of size.
bool ConfrontaTracciati(const db::Dataset& first, const db::Dataset& second);

/// Writes the look's codes into the key's rows of an open table laid out like STOASP.
void ScaricaRaggruppa(db::Dataset& looks, const HistoryKey& key, const Look& look);

} // namespace torvi::query
