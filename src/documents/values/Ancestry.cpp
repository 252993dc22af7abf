/*
 * Walks from a serial back through the materials of its productions, one query for each step, and
 * collects a link for each material found. The roots are then worked out from the links alone.
 */
#include "documents/values/Ancestry.h"

#include <QSet>

namespace torvi::documents {
namespace {

/// The path goes from the first serial to the one to walk.
void CercaAscendenze(db::Statement& materialsOf, const QStringList& path, TCollSeriali& links)
{
    for (const db::Row& material : materialsOf.all({{"serial", path.last()}})) {
        const QString ascendant = material.text("SERIALE");
        // Recorded before the test below, so a link that closes a loop is listed though not
        // followed.
        links.push_back({ascendant, path.last()});
        // Only the current path is checked. If A is made from B and C, and both from D, the links
        // are B-A, D-B, C-A, D-C, and rootsOf gives D twice.
        if (!ascendant.isEmpty() && !path.contains(ascendant))
            CercaAscendenze(materialsOf, path + QStringList(ascendant), links);
    }
}

} // namespace

TCollSeriali ancestryOf(SessionCell session, const QString& serial)
{
    db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
    db::Statement materialsOf(transaction, "select M.SERIALE from RSTOPRODUZ R "
                                           "join STOPRODUZMATER M on M.IDLANCIO = R.IDLANCIOMATER "
                                           "join STOPRODUZ P on P.CODICE = R.CODICEPRODUZ "
                                           "where R.SERIALE = :serial order by P.DATA desc, M.SERIALE");
    TCollSeriali links;
    CercaAscendenze(materialsOf, {serial}, links);
    if (links.empty())
        links.push_back({.serial = serial});
    return links;
}

QStringList rootsOf(const TCollSeriali& links)
{
    QSet<QString> produced;
    for (const TCollSeriale& link : links)
        produced << link.serial;
    QStringList roots;
    for (const TCollSeriale& link : links) {
        if (link.ascendant.isEmpty())
            roots << link.serial;
        else if (!produced.contains(link.ascendant))
            roots << link.ascendant;
    }
    return roots;
}

} // namespace torvi::documents
