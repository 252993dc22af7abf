#pragma once

#include "session/TabX.h"

/// What the companion print library is asked for.
namespace torvi {

inline const QString printLibrary = "KoVu.dll";

/// Returns when the operator has closed the preview or the editor, and throws what went wrong.
using PrintEntryPoint = void(std::int32_t userNumber, std::int32_t reserved, const char* request);
constexpr char printEntryPoint[] = "ShowKoVu11UniFormD";

/// `ShowKoVu11FormD` and `ShowKoVu11MemFormD`. The title is the session's in-memory row "TitoloStampa".
using DatasetPrintEntryPoint = void(db::Dataset* rows, SessionCell* session);

/// The rows come from a select, or from two tables of the user's company: then each row of the first begins a
/// page, and is followed by the rows of the second that have its primary key.
struct PrintRequest {
    /// Takes either form. Throws when the text is not XML.
    static PrintRequest read(const QByteArray& xml);
    /// The root element alone, in Windows-1252.
    QByteArray asElement() const;
    /// A whole XML document, in UTF-8.
    QByteArray asDocument() const;

    QString SQLStampa;
    QString NomeReport; ///< The project's path.
    QString TitoloStampa;
    bool NascondiOpzioniPrint = false;
    QString TabellaTestate, TabellaRighe;
    bool edit = false; ///< The project is opened for editing instead of being previewed.
};

} // namespace torvi
