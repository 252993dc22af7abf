/*
 * Adds to an answer the columns that the server cannot compute, by copying its rows into a work
 * table. The calls are read from the CALC conditions of the definition's first part, then
 * addColumns walks the answer once and hands each computation its own previous value. The work
 * table finally takes the place of the rows it was copied from, so a later step can name a column
 * that an earlier one added.
 */
#include "query/engine/Procedural.h"

#include "platform/files/Paths.h"
#include "platform/ui/Messages.h"
#include "query/definition/SideBySide.h"
#include "query/definition/SqlWords.h"
#include "query/engine/Expressions.h"
#include "session/helpers/Texts.h"
#include "session/helpers/WorkTables.h"

#include <cmath>

namespace torvi::query {
namespace {

// One call as typed in a formula. "SOMMAPROG(B.IMPORTO, DATA) AS SALDO" gives the field IMPORTO,
// an ordering by DATA and the column SALDO.
struct Call {
    QString field;
    QString ordering;
    QString column;
};

/// A column's value in one row, from the row's field and the column's value in the row before.
using Computation = double (*)(double value, double previous);

/// Holds its file against other windows for as long as it is shown.
class WorkTable : public db::TableFile {
public:
    // The table's name is saved before StatoTabellaParadox receives the table, because the
    // destructor needs it as it was at first. Exclusive has to be set before open(), since it
    // governs how the file is opened.
    WorkTable(const QString& workFolder, const QString& name, const db::Fields& fields)
        : TableFile(files::join(workFolder, "QUERY/RISPTMP/" + name), name + ".DB"), baseName_(TableName)
    {
        StatoTabellaParadox(*this);
        createTable(fields);
        Exclusive = true;
        open();
    }

    // An exception must not leave a destructor, as it would end the program, so a failed removal
    // is swallowed.
    ~WorkTable() override
    {
        try {
            EliminaTabellaRinumerata(*this, baseName_);
        } catch (const Error&) {
            // The next window that needs another name takes the file over.
        }
    }

private:
    QString baseName_;
};

// The title runs from the AS to the next ')' or to the end, without its quotes: AS "SALDO" gives
// SALDO. A call without a title gets a fixed name, because the work table needs one for its
// column.
QString EstraiNomeCampoSommaProg(const QString& expression)
{
    static const QString untitled = "XXXXXX";
    const SqlWords words = wordsOf(expression);
    const auto as = std::ranges::find_if(words, [](const SqlWord& word) { return word.is(u"AS"); });
    if (as == words.end())
        return untitled;
    return TogliSpazi(expression.sliced(as->end()).section(u')', 0, 0)).remove(u'"');
}

std::vector<Call> callsOf(const Definition& definition, QStringView function)
{
    std::vector<Call> found;
    // The part is copied in the loop's initialiser, so that it stays alive while its rows are
    // read. A row adds at most one call, and a condition that is no CALC adds none.
    for (const Definition firstPart = partsOf(definition).front(); const DefinitionRow& row : firstPart) {
        const QString expression = EstraiCalc(row.Condizione);
        const SqlWords words = wordsOf(expression);
        if (const qsizetype at = indexOfCall(words, function); at >= 0) {
            const QString arguments = TogliSpazi(expression.sliced(words[at + 1].end()).section(u')', 0, 0));
            found.push_back({.field = withoutLetter(arguments.section(u',', 0, 0)).remove(u'"'),
                             .ordering = arguments.section(u',', 1),
                             .column = EstraiNomeCampoSommaProg(expression)});
        }
    }
    return found;
}

// Runs the answer's own statement again with the ordering as its last lines. If the server refuses
// it, the operator is told and the plain statement is run once more, so that the sum still has
// rows to read, in the server's order.
void orderBy(AnswerSet& answer, const QString& ordering)
{
    const QStringList unordered = answer.statement();
    try {
        answer.run(unordered + QStringList{"ORDER BY", ordering});
    } catch (const Error&) {
        ui::showMessage("Errore impostazioni campi ordinamento! Verificare e correggere");
        answer.run(unordered);
    }
}

void addColumns(AnswerSet& answer, const std::vector<Call>& columns, Computation compute,
                const QString& workFolder, const QString& tableName)
{
    db::Fields fields = answer.fields();
    std::vector<int> sources;
    for (const Call& call : columns) {
        // The sources are looked up before the work table is created, so a field that the answer
        // lacks throws before there is a file to remove.
        sources.push_back(db::FieldKey(call.field).in(answer.fields()));
        fields.push_back({call.column, db::FieldType::Float});
    }

    auto table = std::make_unique<WorkTable>(workFolder, tableName, fields);
    // One value for each new column, starting at 0 and carried from row to row. For a running sum,
    // the fields 10, 5 and -3 give 10, 15 and 12.
    std::vector<double> values(columns.size());
    table->inBatch([&] {
        for (int row = 0, count = answer.rowCount(); row < count; ++row) {
            table->append();
            for (int field = 0; field < answer.fieldCount(); ++field)
                table->set(field, answer.cell(row, field));
            for (int column = 0; column < std::ssize(values); ++column) {
                values[column] = compute(answer.cell(row, sources[column]).number(), values[column]);
                table->set(answer.fieldCount() + column, values[column]);
            }
            table->post();
        }
    });
    // Handed over only after the loop, which reads its rows from the answer's former contents.
    answer.present(std::move(table));
}

} // namespace

void EseguiSommaProg(AnswerSet& answer, const Definition& definition, const QString& workFolder)
{
    const std::vector<Call> sums = callsOf(definition, u"SOMMAPROG");
    if (sums.empty())
        return;
    if (!sums.back().ordering.isEmpty())
        orderBy(answer, sums.back().ordering);
    addColumns(
        answer, sums, [](double value, double previous) { return previous + value; }, workFolder, "SUMPROG");
}

void EseguiIntero(AnswerSet& answer, const Definition& definition, const QString& workFolder)
{
    // The fraction is cut towards zero: 2.7 gives 2 and -2.7 gives -2. Adding 0.0 turns the
    // negative zero that -0.4 leaves into a plain 0.
    if (const std::vector<Call> parts = callsOf(definition, u"INTEROQZV"); !parts.empty())
        addColumns(
            answer, parts, [](double value, double) { return std::trunc(value) + 0.0; }, workFolder,
            "INTERO");
}

} // namespace torvi::query
