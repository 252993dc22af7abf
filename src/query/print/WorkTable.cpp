#include "query/print/WorkTable.h"

#include "platform/files/Paths.h"
#include "platform/ui/Actions.h"
#include "session/helpers/WorkTables.h"

#include <QFileInfo>

namespace torvi::query {

WorkTable::WorkTable(const QString& folder, const QString& fileName, const db::Fields& fields,
                     const QStringList& key)
    : TableFile(QFileInfo(files::resolve(folder)).absoluteFilePath(), fileName), baseName_(fileName)
{
    if (StatoTabellaParadox(*this) != tableState::free)
        createTable(fields, key);
    Exclusive = true;
    open();
}

WorkTable::~WorkTable()
{
    ui::guarded([this] { EliminaTabellaRinumerata(*this, baseName_); });
}

void WorkTable::share()
{
    close();
    Exclusive = false;
    open();
}

} // namespace torvi::query
