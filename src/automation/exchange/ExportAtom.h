#pragma once

#include "documents/DMDocF.h"

/// The order file of the Atom cutting software.
namespace torvi {

/// Three digits are a size in tenths: 385 is 38.5, and 380 is 38. Anything else stays as it is.
QString cuttingSize(const QString& extension);

/// Writes order files from the company that the documents module works on.
class TExportAtomForm {
public:
    explicit TExportAtomForm(const TDataModuleDocF& documents) : session_(documents.session()) {}

    /// Writes the order's rows that have an article and a quantity, as committed when it is called. The rows
    /// of the first article carry the folder's name, if there is one, in place of its code. The file appears
    /// whole or not at all. It never replaces a file: false when one has that name, which may be another
    /// workstation's order. It throws on any other failure.
    [[nodiscard]] bool ScriviOrdine(int IdOrdine, const QString& NomeFile, const QString& NomeCartella) const;

private:
    SessionCell session_;
};

/// A path in the folder, named after this instant, that no earlier order file of this process has had and
/// no file has now. Another workstation may take it first, which `ScriviOrdine` finds.
QString newOrderFile(const QString& folder);

} // namespace torvi
