/*
 * Handles the numbered table files of a folder: finds a free name, checks that the answers have
 * matching fields and copies them into one table. AppendiTabelle takes the fields from the first
 * answer without comparing the others, so AppendiTabelleCompatibili has to be asked beforehand.
 * Looks are handled apart, by writing their codes into rows that already exist.
 */
#include "query/engine/AnswerFiles.h"

#include "platform/text/Format.h"
#include "query/Questions.h"
#include "session/helpers/WorkTables.h"

namespace torvi::query {
namespace {

std::unique_ptr<db::TableFile> openAnswer(const QString& folder, int number)
{
    auto table = std::make_unique<db::TableFile>(folder, u'R' + text::zeroFilled(number, 2) + ".DB");
    table->open();
    return table;
}

bool haveSameFields(const db::Dataset& first, const db::Dataset& second)
{
    // Order counts as well: the same fields in another order do not match. Size is left out on
    // purpose of the comparison, as ConfrontaTracciati deals with it.
    return std::ranges::equal(first.fields(), second.fields(),
                              [](const db::Field& one, const db::Field& other) {
                                  return one.name == other.name && one.type == other.type;
                              });
}

bool acceptsOtherSize(const db::Field& field)
{
    return agrees("Attenzione: il campo: " + field.name + " compare con lunghezze differenti; proseguo?");
}

} // namespace

QString CreaRisposteMultiple(const QString& folder)
{
    db::TableFile table(folder, "R01.DB");
    // With R01.DB and R02.DB present the result is R03.DB. The table object serves only to test
    // names; no file is made.
    while (table.exists())
        table.TableName = ProssimoNomeTabella(table.TableName);
    return table.TableName;
}

bool AppendiTabelleCompatibili(int count, const QString& folder)
{
    const auto first = openAnswer(folder, 1);
    // The first answer is opened even when the count is 1, and the result is then true.
    for (int number = 2; number <= count; ++number) {
        if (!haveSameFields(*first, *openAnswer(folder, number)))
            return false;
    }
    return true;
}

void AppendiTabelle(int count, db::TableFile& destination, const QString& folder)
{
    destination.createTable(openAnswer(folder, 1)->fields());
    destination.open();
    destination.inBatch([&] {
        for (int number = 1; number <= count; ++number) {
            // The source lives only for this inner loop, so it is released before the next file is
            // opened.
            for (const auto source = openAnswer(folder, number); !source->eof(); source->next())
                destination.appendRow(source->asParams());
        }
    });
}

bool ConfrontaTracciati(const db::Dataset& first, const db::Dataset& second)
{
    // Names and types come first, so the operator is not asked about tables that cannot match
    // anyway. The comparison stops at the first pair that fails, so one refusal ends the
    // questions.
    return haveSameFields(first, second) &&
           std::ranges::equal(first.fields(), second.fields(),
                              [](const db::Field& one, const db::Field& other) {
                                  return one.size == other.size || acceptsOtherSize(one);
                              });
}

void ScaricaRaggruppa(db::Dataset& looks, const HistoryKey& key, const Look& look)
{
    for (const ColumnLook& column : look) {
        // A column without a row in the table is passed over; none is added for it.
        if (looks.locate({{"Codice1", key.Codice1}, {"Codice2", key.Codice2}, {"NCampo", column.NCampo}}))
            looks.updateRow({{"Raggruppa", column.Raggruppa.stored()}});
    }
}

} // namespace torvi::query
