#pragma once

#include "documents/swap/SerialPlaces.h"

/// The statements of a swap. Their lines are those of the script files, which others read.
namespace torvi::documents {

struct SwapWrite {
    QString file; ///< Within the swap's script folder.
    QStringList lines;
    db::Params values;
    QString failure;
    bool changesTheNote = false;

    QString sql() const { return lines.join("\r\n") + "\r\n"; }
    /// The statement with its values as literals.
    QString script() const;
};

struct Swap {
    QString reserved;
    QString shipped;
    SwapPlaces places;
    int user = 0;
};

inline const QString noteSwapFailed =
    "Errore interno durante lo swap nel DDT del seriale prenotato con quello evaso";

/// In their order, without those for places where a serial is not. It reads the serial master, and writes
/// nothing.
std::vector<SwapWrite> writesOf(db::Transaction& transaction, const Swap& swap);

} // namespace torvi::documents
