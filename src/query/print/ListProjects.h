#pragma once

#include "query/engine/Look.h"

#include <QFont>

/// The list projects that the query window generates when the user names none. Both writers make the file's
/// folder, replace the file, and throw when they cannot.
namespace torvi::query {

/// The widths of a page's table and of a character, in thousandths of a millimetre.
constexpr int portraitTableWidth = 182'000;
constexpr int landscapeTableWidth = 257'800;
constexpr int characterWidth = 2000;

struct ListDesign {
    QFont font{"Arial", 8};
    bool landscape = false;
    bool numberedPages = true;
    bool fullMemos = false;
    bool totalsLine = true; ///< The single-record view has none.
};

/// One column for each shown field that fits the page. It prints the variables Titolo and Note, each record
/// whose TipoRiga is "DETTAGLI", and the fields "Totale.NAME" of one whose TipoRiga is "TOTALI".
void CreaFileLSTAvanzato(const QString& path, const db::Fields& fields, const Look& look,
                         const ListDesign& design);
/// One column, which prints the field Descrizione.
void CreaFileLSTStandard(const QString& path, const QFont& font);

} // namespace torvi::query
