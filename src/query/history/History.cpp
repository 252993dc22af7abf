/*
 * Stores query definitions and column looks as rows in two tables and reads them back. Both tables
 * share a two-part key, to which each adds its own row number, so one entry is a set of rows. The
 * save methods turn their argument into parameter rows and hand them to replace(), which swaps the
 * whole set in one transaction. An entry without rows reads back the same as one that was never
 * saved.
 */
#include "query/history/History.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Columns.h"
#include "platform/text/Format.h"

#include <QScopeGuard>

namespace torvi::query {
namespace {

const QString ofKey = " where Codice1 = :Codice1 and Codice2 = :Codice2";

db::Params paramsOf(const HistoryKey& key)
{
    return {{"Codice1", key.Codice1}, {"Codice2", key.Codice2}};
}

void requireFit(const db::Fields& columns, const db::Params& row)
{
    for (const db::Param& value : row) {
        // A size of 0 sets no limit. In Condizione, a VarChar(255), 255 characters pass and 256
        // throw.
        const int size = columns[db::FieldKey(value.name).in(columns)].size;
        if (size > 0 && value.value.text().size() > size)
            throw Error(
                text::format("Impossibile aggiornare lo storico: il testo supera i %d caratteri\r\r%s", size,
                             value.value.text()));
    }
}

} // namespace

void History::CreaTabStoInt()
{
    create("STOINT", "Numero INTEGER Not Null, Nome VarChar(27), Mostra INTEGER, Condizione VarChar(255),",
           "Numero");
}

void History::CreaTabStoAsp()
{
    create("STOASP",
           "NCampo INTEGER Not Null, NomeCampo VarChar(27), Dim INTEGER, Vis INTEGER, Pos INTEGER, "
           "Raggruppa INTEGER,",
           "NCampo");
}

void History::create(const QString& table, const QString& columns, const QString& rowNumber)
{
    // The column list must end in a comma, because the CONSTRAINT clause follows it directly. For
    // STOINT the primary key becomes (Codice1,Codice2,Numero).
    transaction_.execute(text::format("CREATE TABLE %s (Codice1 INTEGER Not Null, Codice2 Float Not Null, %s "
                                      "CONSTRAINT \"%s_CHIAVEPRIMARIA\" PRIMARY KEY (Codice1,Codice2,%s))",
                                      table, columns, table, rowNumber));
    transaction_.commit();
}

Definition History::RecuperaInterrogazionedaStorico(const HistoryKey& key) const
{
    Definition definition;
    for (const db::Record& row :
         transaction_.select("select * from STOINT" + ofKey + " order by Numero", paramsOf(key)))
        definition.append(
            {row.text("Nome"), static_cast<RowKind>(row.integer("Mostra")), row.text("Condizione")});
    return definition;
}

void History::SalvaInterrogazioneSuStorico(const HistoryKey& key, const Definition& definition)
{
    std::vector<db::Params> rows;
    // Rows are numbered from 1 in their present order, which the reading restores by sorting on
    // Numero.
    for (const DefinitionRow& row : definition)
        rows.push_back({{"Numero", rows.size() + 1},
                        {"Nome", row.Nome},
                        {"Mostra", row.Mostra},
                        {"Condizione", row.Condizione}});
    replace("STOINT", key, rows);
}

int History::NumeroQuerySuccessiva() const
{
    const db::Value highest = transaction_.scalar("select max(Codice2) from STOINT where Codice1 = :Codice1",
                                                  {{"Codice1", successiveQueryCode}});
    // One above the highest, so gaps stay unused: with 1, 2 and 5 stored it gives 6. Nothing
    // reserves the number until a row is saved under it.
    return highest.integer() + 1;
}

Look History::storedLook(const HistoryKey& key) const
{
    Look look;
    for (const db::Record& row :
         transaction_.select("select * from STOASP" + ofKey + " order by NCampo", paramsOf(key)))
        look.push_back({.NCampo = row.integer("NCampo"),
                        .NomeCampo = row.text("NomeCampo"),
                        .Dim = row.integer("Dim"),
                        .Vis = row.integer("Vis") == 1,
                        .Pos = row.integer("Pos"),
                        .Raggruppa = ColumnCode::fromStored(row.integer("Raggruppa"))});
    return look;
}

void History::SalvaAspettoSuStorico(const HistoryKey& key, const Look& look)
{
    std::vector<db::Params> rows;
    // NCampo is part of the primary key, so a look that held the same one twice would fail to
    // save.
    for (const ColumnLook& column : look)
        rows.push_back({{"NCampo", column.NCampo},
                        {"NomeCampo", column.NomeCampo},
                        {"Dim", column.Dim},
                        {"Vis", column.Vis},
                        {"Pos", column.Pos},
                        {"Raggruppa", column.Raggruppa.stored()}});
    replace("STOASP", key, rows);
}

void History::replace(const QString& table, const HistoryKey& key, const std::vector<db::Params>& rows)
{
    // The guard runs on every exit. After a throw it brings back the deleted rows; after the
    // commit nothing is left for it to undo.
    const auto undo = qScopeGuard([this] { transaction_.rollback(); });
    const db::Fields columns = db::catalogue::fieldsOf(transaction_, table);
    // With no rows to insert, this deletion is the whole effect, which is how an entry is removed.
    transaction_.execute("delete from " + table + ofKey, paramsOf(key));
    for (const db::Params& row : rows) {
        requireFit(columns, row);
        const db::Params keyed = db::joined(paramsOf(key), row);
        transaction_.execute("insert into " + table + u' ' + db::columnsAndValues(keyed), keyed);
    }
    // The transaction belongs to the caller, so this also commits whatever else was pending in it.
    transaction_.commit();
}

} // namespace torvi::query
