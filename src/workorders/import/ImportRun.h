#pragma once

#include "workorders/import/RecordImport.h"

namespace torvi {

/// One run of the work-order import: fetches the new files, imports those of the work folder in name order
/// and prints the labels of their hides. An error ends the run; what came before it stays.
class ImportRun {
public:
    using Progress = std::function<void(int done, int total)>;
    enum class Labels { Skip, Print };

    explicit ImportRun(
        RecordImport::Context context, Progress progress = [](int, int) {});

    void run(Labels labels);

private:
    void importFolder();
    /// A malformed file throws before anything is written, and is left as it was.
    void ImportaFile(const QString& path);
    void moveToAcquired(const QString& path);
    void printLabels();

    RecordImport::Context context_;
    Progress progress_;
    ArticleRecord lastArticle_;
    int filesRead_ = 0;
    int workOrdersCreated_ = 0;
    QStringList serials_;
};

} // namespace torvi
