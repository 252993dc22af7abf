/*
 * Locks a row by an update that sets its key columns to themselves, prepared on first use and kept
 * with its parameters, so table, columns and transaction have to be set before ParamByName or
 * BloccaRecord.
 */
#include "session/locks/RecordLocker.h"

#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"

namespace torvi {

db::Statement& TDBRecordLocker::statement()
{
    if (statement_)
        return *statement_;
    if (!transaction_)
        throw Error("Transazione non specificata");
    QStringList assignments, conditions;
    key_.clear();
    for (const QString& name : CampiChiave) {
        const QString column = db::quotedName(name);
        assignments << column + " = " + column;
        conditions << column + " = :" + name;
        key_.push_back({name, db::null});
    }
    return statement_.emplace(*transaction_,
                              text::format("update %s set %s where %s", db::quotedName(NomeTabella),
                                           assignments.join(", "), conditions.join(" and ")));
}

db::Value& TDBRecordLocker::ParamByName(const QString& name)
{
    // Fills key_, which is empty until the statement has been prepared.
    statement();
    const qsizetype index = CampiChiave.indexOf(name);
    if (index < 0)
        throw Error(text::format("Campo \"%s\" non trovato", name));
    return key_[index].value;
}

TDBRecordLocker::Outcome TDBRecordLocker::BloccaRecord()
{
    try {
        // An update that matches 0 rows has locked nothing: no row has this key.
        return statement().execute(key_) == 0 ? Outcome::NoRow : Outcome::Locked;
    } catch (const Error&) {
        return Outcome::Busy;
    }
}

} // namespace torvi
