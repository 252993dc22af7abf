#pragma once

#include "query/print/GenTabSt.h"
#include "query/print/ListJob.h"

/// Printing through a list project. A project that is missing or unfit is reported, and nothing is printed.
namespace torvi::query {

/// What an advanced project sees. Its variables are Titolo, Note and NumeraPagine ("Si" or "No"). Its fields
/// are those of the rows, shown or not, "Totale.NAME" for each running total, and TipoRiga: "DETTAGLI" for a
/// record, "TOTALI" for the line after the last.
struct ListContent {
    db::Dataset& rows;
    Look look;
    QString title;
    QString notes;
    bool numberedPages = true;
};

void StampaReportLstAvanzato(QWidget* window, PrintMode mode, const QString& project,
                             const ListContent& content);
/// The project's fields are those of the lines' table, and its variables those of the pages'.
void StampaReportLSTStandard(QWidget* window, PrintMode mode, const QString& project, TGenTabStForm& tables);

/// Opens the designer, with the current row as its sample. `withTestLine` adds the field Descrizione, so that
/// a project for the simple print can be designed too. True when the project was saved.
bool designProject(QWidget* owner, const QString& project, const ListContent& content, bool withTestLine);

} // namespace torvi::query
