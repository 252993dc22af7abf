#pragma once

#include "automation/DMTorviRobo.h"
#include "automation/Summary.h"
#include "automation/lookup/Bolla.h"

namespace torvi {

/// Turns a work order's drawing into the cutting machine's files, by running the outside converter on a copy
/// of it in an empty work folder. The settings are those of the moment it is made.
class TConversioneDxfElab {
public:
    /// A work order and the drawing of its article.
    struct Drawing {
        TBolla bolla;
        QString path;
    };
    /// Where the drawing goes to be converted.
    struct Job {
        Drawing drawing;
        QString workFolder; ///< The article's own, with its trailing separator.
        QString target;     ///< The drawing's copy in it.
    };

    TConversioneDxfElab(const TDataModuleTorviRobo& module, Summary summary);

    bool Verifica() const;
    /// Finds the work order and its drawing, and changes nothing. When it cannot, the summary says why.
    std::optional<Drawing> CaricaBolla(const QString& Codice) const;
    Job Prepara(Drawing drawing) const;
    /// The article's earlier work and base folders go to the history folders first. The summary says how it
    /// ended; what was done before a failure stays done.
    bool Esegui(const Job& job) const;

private:
    void moveToHistory(const ArticleReference& reference) const;
    void convert(const QString& drawing) const;

    db::Connection& database_;
    Summary summary_;
    QString drawings_, prefixes_, converter_;
    QString work_, base_, workHistory_, baseHistory_;
};

} // namespace torvi
