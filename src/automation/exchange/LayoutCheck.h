#pragma once

#include "automation/DMTorviRobo.h"
#include "automation/Summary.h"

namespace torvi {

/// The lines that begin with "TG ": one for each size that the layout cuts.
int countSizeLines(const QByteArray& layout);

/// One check of the layouts of one or more work orders. A layout passes when it cuts each of the order's
/// sizes the same number of times. Every file is logged; a failing work order is marked, and needs the
/// operator's signature, which the module then remembers.
class LayoutCheck {
public:
    /// Draws the number that this check's log rows share.
    LayoutCheck(TDataModuleTorviRobo& module, Summary summary);

    /// A work order without layouts passes. One with a layout that is still being written does not, but is
    /// not marked either: that layout is judged by a later check. Throws when a file cannot be read, or when
    /// the order has no folder name and none can be found for it.
    bool VerificaLay(const QString& Codice);

private:
    struct Order {
        QString barcode, number, folderName;
        int sizes = 0;
    };

    Order load(const QString& barcode);
    void consolidate(int orderId);
    bool VerificaFileLay(const Order& order, const QString& Cartella);
    QString signatureFor(const QString& barcode, int sizeLines, const QString& path);
    void log(const Order& order, const QString& fileName, int sizeLines,
             const std::optional<QString>& signature);

    TDataModuleTorviRobo& module_;
    db::Transaction& transaction_;
    Summary summary_;
    QString work_, base_;
    int Progressivo;
    bool unfinished_ = false; ///< Of the work order being checked.
};

} // namespace torvi
