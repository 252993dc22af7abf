#pragma once

#include "query/print/TextLines.h"
#include "query/print/WorkTable.h"

namespace torvi::query {

struct TextPaging {
    QString title;
    QString notes;
    int linesPerPage = 50;
    bool numbered = true;
};

/// The two tables that the simple prints read, filled with the lines in pages. Every page has the title, the
/// notes and the headings above, and its number below.
class TGenTabStForm {
public:
    TGenTabStForm(const QString& workingFolder, TextPaging paging, const TextLines& lines);

    WorkTable TabTestatT; ///< One row for each page: NumeroPagina.
    WorkTable TabRigheT;  ///< One for each line: NumeroPagina, NumeroRiga, TipoRiga, Descrizione.

private:
    void AggiungiPagina();
    void AggiungiRiga(const QString& text);
    void TerminaUltimaPagina();
    void writeFooter();
    void write(const QString& text);
    int lastBodyLine() const { return paging_.linesPerPage - (paging_.numbered ? 2 : 0); }

    TextPaging paging_;
    QString headings_;
    QString rule_;
    int page_ = 0;
    int line_ = 0;
};

} // namespace torvi::query
