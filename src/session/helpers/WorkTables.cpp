/*
 * Claims a scratch table for one window by opening it exclusively and emptying it. When that
 * fails, it moves on through numbered names, and the renamed table can be deleted afterwards.
 */
#include "session/helpers/WorkTables.h"

#include "platform/Error.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"
#include "session/helpers/Texts.h"

#include <QDir>

namespace torvi {
namespace {

// The exclusive open is the test for other users. The table is closed first so that the new mode
// applies to the open, and closed again if any step fails.
bool takeAndEmpty(db::TableFile& table)
{
    try {
        table.close();
        table.Exclusive = true;
        table.open();
        table.emptyTable();
        return true;
    } catch (const Error&) {
        table.close();
        return false;
    }
}

} // namespace

QString StatoTabellaParadox(db::TableFile& Tabella)
{
    if (!Tabella.exists())
        return tableState::missing;
    if (takeAndEmpty(Tabella))
        return tableState::free;
    // Stops at a name without a file, or at an existing table that could be taken, which loses its
    // rows.
    do
        Tabella.TableName = ProssimoNomeTabella(Tabella.TableName);
    while (Tabella.exists() && !takeAndEmpty(Tabella));
    return tableState::busy;
}

QString ProssimoNomeTabella(const QString& Nome)
{
    QString stem = Nome.toUpper();
    if (stem.endsWith(u".DB"))
        stem.chop(3);
    const QString ending = stem.right(2);
    // The size test matters because all_of would accept an empty ending. TESTA01 gives TESTA02.DB;
    // TESTATT does not end in digits, so its first five characters give TESTA01.DB.
    if (ending.size() == 2 && std::ranges::all_of(ending, IsCifra))
        return stem.chopped(2) + text::zeroFilled(ending.toInt() + 1, 2) + ".DB";
    return stem.left(5) + "01.DB";
}

void EliminaTabellaRinumerata(db::TableFile& Tabella, const QString& NomeIniziale)
{
    if (Tabella.TableName != NomeIniziale)
        Tabella.deleteTable();
}

void ForzaDirectoryCorrente(const QString& Directory)
{
    files::makeFolders(Directory);
    if (!QDir::setCurrent(files::resolve(Directory)))
        throw Error(text::format("Impossibile accedere alla directory \"%s\"", Directory));
}

} // namespace torvi
