/*
 * Keeps a look as one row per column, with POSIZIONE holding the order from left to right, and
 * reads, replaces, erases or copies all the rows of a key together. Reading may fall back on the
 * installation's rows, but writing goes to the key's own user, so a user's first change makes a
 * look of their own. Changes to the tables are committed only after their last step.
 */
#include "grid/look/LookStore.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Explained.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"

namespace torvi::grid {
namespace {

bool isArrangedAlike(const ColumnLook& left, const ColumnLook& right)
{
    // Columns are compared place by place, so a moved column shows up as differing fields.
    return left.field == right.field && left.width == right.width && left.sortCode == right.sortCode;
}

} // namespace

db::Params keyValues(const WindowKey& key, db::Params others)
{
    // Added to the caller's own values, so that one list binds both `whereKey` and the rest of a
    // statement.
    others.insert(others.end(), {{"project", key.project}, {"situation", key.situation}, {"user", key.user}});
    return others;
}

LookStore::LookStore(db::Connection& database, const WindowKey& key, const QString& table)
    : database_(database), key_(key), table_(db::quotedName(table))
{
}

Look LookStore::read() const
{
    db::Transaction transaction(database_, db::mask::serverDefault);
    const auto rowsOf = [&](const WindowKey& key) {
        Look look;
        for (const db::Record& row : transaction.select(
                 "select * from " + table_ + whereKey + " order by POSIZIONE", keyValues(key))) {
            // In capitals, so that exact comparisons with sort keys find the column.
            look.push_back({.field = row.text("NOMECAMPO").toUpper(),
                            .origin = row.text("ORIGINE"),
                            .title = row.text("NOMECOLONNA"),
                            .width = row.integer("LARGHEZZA"),
                            .visible = row.integer("VISIBILE") != 0,
                            .colour = row.integer("COLORECOLONNA"),
                            .sortCode = row.integer("ORDINAMENTO")});
        }
        return look;
    };
    Look look = rowsOf(key_);
    // The installation's own key is not asked for a second time.
    if (look.empty() && key_.user != installationUser)
        look = rowsOf({installationUser, key_.situation, key_.project});
    return look;
}

void LookStore::write(const Look& look) const
{
    db::Transaction transaction(database_, db::mask::serverDefault);
    const db::Fields declared = db::catalogue::fieldsOf(transaction, table_);
    const auto cut = [&](const char* column, const QString& value) {
        // Firebird refuses a text longer than its column, which would lose the whole write. With a
        // declared size of 40, a title of 50 characters loses its last 10.
        return value.left(declared[db::FieldKey(column).in(declared)].size);
    };
    // The old rows go first, so that columns no longer in the look do not linger.
    transaction.execute("delete from " + table_ + whereKey, keyValues(key_));
    db::Statement insert(transaction, "insert into " + table_ + R"(
        (CODICEPROGETTO, CODICESITUAZIONE, CODICEUTENTE, POSIZIONE, NOMECAMPO, ORIGINE, NOMECOLONNA,
         LARGHEZZA, VISIBILE, COLORECOLONNA, ORDINAMENTO)
        values (:project, :situation, :user, :position, :field, :origin, :title,
                :width, :visible, :colour, :sort))");
    for (int position = 0; const ColumnLook& column : look) {
        insert.execute(keyValues(key_, {{"position", position++},
                                        {"field", cut("NOMECAMPO", column.field)},
                                        {"origin", cut("ORIGINE", column.origin)},
                                        {"title", cut("NOMECOLONNA", column.title)},
                                        {"width", column.width},
                                        {"visible", column.visible},
                                        {"colour", column.colour},
                                        {"sort", column.sortCode == 0 ? db::null : column.sortCode}}));
    }
    transaction.commit();
}

void LookStore::writeIfChanged(const Look& look) const
{
    // For a user without rows `read` gives the installation's look, so an unchanged grid writes
    // nothing and goes on following it.
    if (!std::ranges::equal(read(), look, isArrangedAlike))
        write(look);
}

void LookStore::erase() const
{
    db::Transaction transaction(database_, db::mask::serverDefault);
    for (const QString& table : {table_, standardPositionTable})
        transaction.execute("delete from " + table + whereKey, keyValues(key_));
    transaction.commit();
}

QStringList LookStore::otherUsers() const
{
    return db::Transaction(database_).texts(
        "select distinct CODICEUTENTE from " + table_ +
            " where CODICEPROGETTO = :project and CODICESITUAZIONE = :situation"
            " and CODICEUTENTE not in (:user, :installation) order by 1",
        keyValues(key_, {{"installation", installationUser}}));
}

void LookStore::copyFrom(int otherUser) const
{
    db::Transaction transaction(database_);
    QStringList columns;
    // The names come from the catalogue, so the copy also carries columns that `write` does not
    // fill. CODICEUTENTE is left out because it gets the new owner.
    for (const db::Field& field : db::catalogue::fieldsOf(transaction, table_)) {
        if (field.name != u"CODICEUTENTE")
            columns << db::quotedExactName(field.name);
    }
    // `otherUser` must differ from the key's own user, whose rows are deleted before the copy
    // reads its source; `otherUsers` leaves that user out.
    explained("Fallito azzeramento aspetto griglia:\r\n",
              [&] { transaction.execute("delete from " + table_ + whereKey, keyValues(key_)); });
    explained("Fallito copia aspetto griglia:\r\n", [&] {
        // Copying from user 7 to user 3 binds 7 to `:user`, which picks the rows, and 3 to
        // `:owner`. The cast gives the parameter a type, which Firebird cannot infer in a select
        // list.
        transaction.execute(
            text::format("insert into %s (CODICEUTENTE, %s) select cast(:owner as integer), %s from %s",
                         table_, columns.join(", "), columns.join(", "), table_ + whereKey),
            keyValues({otherUser, key_.situation, key_.project}, {{"owner", key_.user}}));
        transaction.commit();
    });
}

} // namespace torvi::grid
