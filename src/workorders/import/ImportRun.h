#pragma once

#include "workorders/import/RecordImport.h"

namespace torvi {

/// One run of the work-order import: fetches the new files, imports those of the work folder in name order
/// and prints the labels of their hides.
///
/// Each file is written whole or not at all, and moves to the acquired folder only once its work orders, its
/// hides and their stock load are all committed. What is written is the file as it stands at the commit: one
/// that the customer's program is still writing, or that a new file of its name has replaced, is undone and
/// left for the next run, and a file in the work folder is never overwritten. A failure of the database ends
/// the run, leaving the file in the work folder as it was; a failed stock load leaves it there too, and the
/// next run loads that stock. A commit whose answer is lost may have been saved: the next run finds out.
///
/// The acquired folder is the record of what was imported. A file whose name is there already goes beside
/// it under a free name; one that has grown since an earlier import filed it brings only what it gained.
class ImportRun {
public:
    using Progress = std::function<void(int done, int total)>;
    enum class Labels { Skip, Print };

    /// How long a file waits for another workstation's import.
    static constexpr int defaultPatienceMs = 60'000;

    explicit ImportRun(
        RecordImport::Context context, Progress progress = [](int, int) {},
        int patienceMs = defaultPatienceMs);

    void run(Labels labels);

private:
    struct ReadFile;
    struct Filed;
    struct Written {
        /// The incoming notes whose stock is still to be loaded: this file's, and those of its order that an
        /// earlier run committed but could not load.
        std::vector<int> notes;
        /// Why nothing was committed: the file is no longer what was read of it.
        std::optional<QString> change;
    };

    void importFolder();
    /// A malformed file throws before anything is written, and is left as it was.
    void ImportaFile(const QString& path);
    std::optional<ReadFile> readAndNormalise(const QString& path);
    /// What earlier imports of the file's name have filed of it.
    Filed filedBefore(const QString& path, const ReadFile& read) const;
    /// A file that an earlier import filed whole, and that came back as it was.
    void dropFiled(const QString& path, const QString& copy);
    Written writeRecords(const QString& path, const ReadFile& read, const Filed& filed);
    /// What the operator is to be told of each note that could not be loaded.
    QStringList loadStock(const std::vector<int>& notes);
    void file(const QString& path, const ReadFile& read);
    void leave(const QString& path, const QString& reason);
    /// A file that is imported but stays in the work folder.
    void cannotFile(const QString& line);
    void printLabels();

    RecordImport::Context context_;
    Progress progress_;
    int patienceMs_;
    ArticleRecord lastArticle_;
    int filesRead_ = 0;
    int workOrdersCreated_ = 0;
    int filesLeft_ = 0;
    QStringList serials_;
};

} // namespace torvi
