#pragma once

#include "query/QueryOptions.h"
#include "query/QuerySettings.h"
#include "query/engine/AnswerSet.h"
#include "query/export/ExportRequest.h"

class QWidget;

namespace torvi::query {

/// Exports the answer of a query window, and tells the operator how it went.
class AnswerExporter {
public:
    AnswerExporter(QWidget* window, AnswerSet& answer, QuerySettings& settings, QueryOptions options);

    /// Asks for the settings and exports. When that throws, asks again and writes a text file from the rows
    /// that the window already holds, with only the columns that it shows.
    void ButtonEsportaClick(const QString& mainTable);
    /// Throws when a file cannot be written or the statement cannot be run again.
    void carryOut(const ExportRequest& request);

private:
    void EsportaNuovo(const QString& mainTable);
    std::optional<ExportRequest> askSettings(const QString& mainTable) const;
    bool EsportaVecchio(const QString& mainTable);

    // Each returns the file to open afterwards, or nothing to stop there.
    std::optional<QString> write(const ExportRequest& request);
    QString toTableFile(const ExportRequest& request);
    QString throughPelmorax(const ExportRequest& request);
    std::optional<QString> throughQuillastrone(const ExportRequest& request);
    std::optional<QString> throughLibreOffice(const ExportRequest& request);

    void writeEveryColumn(const QString& path, const TextLayout& layout);
    void openInSpreadsheetProgram(const QString& path) const;

    QWidget* window_;
    AnswerSet& answer_;
    QuerySettings& settings_;
    QueryOptions options_;
};

} // namespace torvi::query
