/*
 * Builds a key from the chosen answer record, then either rewrites the caller's query to select by
 * it or moves the opener's table to it. The whole key is checked before anything is touched, so a
 * missing field leaves both as they were.
 */
#include "query/RecordReturn.h"

#include "platform/dataset/QueryDataset.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Texts.h"

namespace torvi::query {
namespace {

void selectRecord(db::QueryDataset& caller, const QString& table, const db::Params& key)
{
    caller.close();
    caller.sql = {"SELECT * FROM " + db::quotedExactName(table)};
    caller.params.clear();
    for (const db::Param& field : key) {
        // The count of parameters gives each one its own name and picks WHERE or AND: keys A and B
        // yield "WHERE A = :key0 AND B = :key1", with the names quoted.
        const QString parameter = "key" + QString::number(caller.params.size());
        caller.sql << text::format("%s %s = :%s", caller.params.empty() ? "WHERE" : "AND",
                                   db::quotedExactName(field.name), parameter);
        caller.params.push_back({parameter, field.value});
    }
    caller.open();
}

} // namespace

bool returnRecord(const db::Record& answer, const RecordReturn& request, db::TableDataset& table)
{
    db::Params key;
    for (const QString& name : TogliSpazi(request.keyFields).split(u';', Qt::SkipEmptyParts)) {
        if (!answer.hasField(name)) {
            ui::showMessage("Attenzione: Mancano i campi chiave per poter ritornare il record selezionato!");
            return false;
        }
        key.push_back({answer.field(name).name, answer.value(name)});
    }
    // No key fields means there is no record to hand back, which still counts as success.
    if (key.empty())
        return true;
    if (request.caller) {
        selectRecord(*request.caller, table.tableName(), key);
        return true;
    }
    // The opener takes its current record, which would then be another one.
    table.open();
    if (!table.locate(key)) {
        ui::showMessage("Attenzione: il record selezionato non si trova nella tabella di partenza!");
        return false;
    }
    return true;
}

} // namespace torvi::query
