/*
 * Gathers the session's settings for document entry into one value. For each kind of document it
 * reads the last line used from a parameter, then looks up that line's default type in the
 * database.
 */
#include "documents/entry/EntrySettings.h"

namespace torvi::documents {
namespace {

std::map<DocumentKind, LastLine> lastLines(SessionCell session)
{
    std::map<DocumentKind, LastLine> lines;
    // `documentTables` names the parameter for each kind. A kind with no stored line still gets an
    // entry, with both texts empty.
    for (const DocumentTables& tables : documentTables) {
        const QString line = session->CaricaParametro(tables.lastLineParameter);
        lines[tables.kind] = {line, defaultDocumentType(session, line)};
    }
    return lines;
}

} // namespace

EntrySettings loadEntrySettings(SessionCell session)
{
    // Designated initialisers must follow the order in which `EntrySettings` declares its fields.
    return {.lastLines = lastLines(session),
            .ModelloPersonalizzazioni = session->ValoreTabX("ModelloPersonalizzazioni"),
            .AbilitaSegnEcc = session->isOn("AbilitaSegnEcc"),
            .AbilitaTagSpecialiDistinte = session->isOn("AbilitaTagSpecialiDistinte"),
            .DescrStdArticoliComposti = session->ValoreTabX("DescrStdArticoliComposti"),
            .CodCompNulloInDistinta = session->ValoreTabX("CodCompNulloInDistinta"),
            .EstCompNulloInDistinta = session->ValoreTabX("EstCompNulloInDistinta")};
}

QString defaultDocumentType(SessionCell session, const QString& line)
{
    // With no line there is nothing to look up, so the query is spared.
    if (line.isEmpty())
        return {};
    return session->IBTransaction1.scalar("select TIPODOCDEF from LINEE where NOME = :line", {{"line", line}})
        .text();
}

} // namespace torvi::documents
