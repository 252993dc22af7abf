#pragma once

#include "query/QueryOptions.h"
#include "query/print/ListRuns.h"
#include "query/print/TitSt.h"

namespace torvi::query {

/// What the query window shows: the answer, or the fields NomeCampo and Dato of the single-record view.
struct PrintSource {
    db::Dataset& rows;
    Look look;
    QString table;
    std::optional<QFont> font; ///< The one that the operator chose for the grid.
    /// Set for the single-record view: the length of its longest Dato.
    std::optional<int> longestDato;
};

/// Prints for one query window. Every print ends in a preview.
class AnswerPrinter {
public:
    AnswerPrinter(QWidget* window, QueryOptions options) : window_(window), options_(std::move(options)) {}

    /// Asks for the options and prints.
    void ButtonStampaClick(const PrintSource& source);
    /// The generated project, which the operator may have edited, no longer matches what is shown.
    void forgetProject() { editedProject_.reset(); }

private:
    void ButtonEditReportClick(const PrintSource& source, TTitStForm& dialog);
    void printAdvanced(const PrintSource& source, const TTitStForm& dialog);
    void printSimple(const PrintSource& source, const TTitStForm& dialog);
    /// Written anew each time: every window of every user has the same file.
    QString generatedProject(const PrintSource& source, const TTitStForm& dialog);
    QString reportFile(const QString& name, const QString& extension) const;

    QWidget* window_;
    QueryOptions options_;
    PrintKind lastKind_ = PrintKind::Advanced;
    std::optional<QByteArray> editedProject_; ///< The generated project, as the designer saved it.
};

} // namespace torvi::query
