/*
 * Gives a print a table file of the wanted layout, held exclusively from construction until
 * share() closes it and reopens it unexclusively.
 */
#include "query/print/WorkTable.h"

#include "platform/files/Paths.h"
#include "platform/ui/Actions.h"
#include "session/helpers/WorkTables.h"

#include <QFileInfo>

#include <algorithm>

namespace torvi::query {

namespace {

// Field order counts but letter case does not: NOME matches Nome, while a size of 20 against 30
// means another layout.
bool sameLayout(const db::Fields& stored, const db::Fields& wanted)
{
    return std::ranges::equal(stored, wanted, [](const db::Field& a, const db::Field& b) {
        return a.name.compare(b.name, Qt::CaseInsensitive) == 0 && a.type == b.type && a.size == b.size &&
               a.scale == b.scale;
    });
}

} // namespace

WorkTable::WorkTable(const QString& folder, const QString& fileName, const db::Fields& fields,
                     const QStringList& key)
    : TableFile(QFileInfo(files::resolve(folder)).absoluteFilePath(), fileName), baseName_(fileName)
{
    // A free table left by an earlier version may hold other fields: it is made anew, not reused.
    if (StatoTabellaParadox(*this) != tableState::free || !sameLayout(this->fields(), fields)) {
        close();
        createTable(fields, key);
    }
    // Takes effect at the open() below, so it is set first.
    Exclusive = true;
    open();
}

WorkTable::~WorkTable()
{
    // baseName_ is the name first asked for, which the table may no longer bear.
    ui::guarded([this] { EliminaTabellaRinumerata(*this, baseName_); });
}

void WorkTable::share()
{
    close();
    Exclusive = false;
    open();
}

} // namespace torvi::query
