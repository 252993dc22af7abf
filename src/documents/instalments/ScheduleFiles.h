#pragma once

#include "platform/tables/TableFile.h"
#include "session/TabX.h"

/// The older accounting keeps its schedules in table files, under the user's work folder.
namespace torvi::instalments {

/// The full path of one of its folders.
QString accountingFolder(TTabXForm& session, const QString& folder);

/// Hides every record of the open schedule but those of one document, and moves to the first.
void restrictToDocument(db::TableFile& schedule, QDate date, const QString& number, const QString& party);

/// Replaces the invoice's rows of SCADCLI with its records of SCADCLI.DB, all or none. When the file has
/// none, the rows stay. Every failure throws.
void RibaltaScadenzePXsuFB(TTabXForm& session, int invoiceId);

} // namespace torvi::instalments
