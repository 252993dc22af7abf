/*
 * Turns a query definition into a statement and runs it against the database. The field types of
 * the base table and of the joined tables are read from the catalogue and handed with the
 * definition to buildStatement, whose lines the answer runs. Once the server has answered, the
 * columns that it cannot compute are added here, the running sum before the integer part.
 * LivelloSuccessiva picks the base table, so a change to it alters the type lookups and the
 * statements alike.
 */
#include "query/engine/IBFQuer.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "query/definition/ConditionTexts.h"
#include "query/definition/Joins.h"
#include "query/definition/SideBySide.h"
#include "query/definition/SqlWords.h"
#include "query/engine/Expressions.h"
#include "query/engine/Procedural.h"

namespace torvi::query {
namespace {

/// The same tables and filters, with the formula as their only column.
Definition selectingOnly(Definition rows, const QString& formula)
{
    // Rows are hidden rather than removed, because their conditions must go on filtering. Only a
    // condition that yields a column is cleared, as it would add a second item to the select list.
    for (DefinitionRow& row : rows) {
        if (row.isShown())
            row.Mostra = RowKind::Hidden;
        if (!columnExpression(row.Condizione).isEmpty())
            row.Condizione.clear();
    }
    rows.prepend({{}, RowKind::Hidden, formulaCondition(formula, {})});
    return rows;
}

} // namespace

TIBFQuerForm::TIBFQuerForm(db::Transaction& transaction, QString mainTable, QString workFolder, int user)
    : TabPrincipale(std::move(mainTable)), CartellaLavoro(std::move(workFolder)), Utente(user),
      transaction_(transaction)
{
}

db::Fields TIBFQuerForm::fieldsOf(const QString& table) const
{
    return db::catalogue::fieldsOf(transaction_, db::quotedExactName(table));
}

QStringList TIBFQuerForm::joinableTables() const
{
    return transaction_.texts("select RDB$RELATION_NAME from RDB$RELATIONS "
                              "where coalesce(RDB$SYSTEM_FLAG, 0) = 0 and RDB$VIEW_BLR is null order by 1");
}

QString TIBFQuerForm::baseTable() const
{
    // Level 0 reads the main table. At level 3, user 7 reads what level 2 left in
    // TMP_RSUCC0007_0002; the user number keeps operators out of each other's work tables.
    return LivelloSuccessiva > 0 ? chainTable(LivelloSuccessiva - 1) : TabPrincipale;
}

QString TIBFQuerForm::chainTable(int level) const
{
    return "TMP_RSUCC" + text::zeroFilled(Utente, 4) + u'_' + text::zeroFilled(level, 4);
}

FieldTypes TIBFQuerForm::typesOf(const Definition& definition) const
{
    FieldTypes types;
    const auto add = [&](const QString& prefix, const QString& table) {
        for (const db::Field& field : fieldsOf(table))
            types.insert(prefix + field.name, field);
    };
    // The keys follow the spelling of the rows: CODICE for a field of the base table, B.CODICE for
    // one of the table joined as B.
    add({}, baseTable());
    for (const Join& join : joinsOf(definition))
        add(join.letter + u'.', join.table);
    return types;
}

db::Field TIBFQuerForm::DeterminaTipoCampo(const Definition& definition, const QString& name) const
{
    // A name without a letter, or with one that no join has, is looked up in the base table.
    QString table = baseTable();
    for (const Join& join : joinsOf(definition)) {
        if (join.letter == letterOf(name))
            table = join.table;
    }
    const db::Fields fields = fieldsOf(table);
    const int index = db::indexOf(fields, withoutLetter(name));
    return index < 0 ? db::Field() : fields[index];
}

QStringList TIBFQuerForm::statementOf(const Definition& definition) const
{
    return buildStatement(definition, baseTable(), typesOf(definition));
}

bool TIBFQuerForm::EseguiInterrogazione(const Definition& definition, AnswerSet& answer) const
{
    answer.close();
    // A new transaction is what lets the statement see rows that others have committed since the
    // last run.
    transaction_.restart();
    try {
        // Building the statement is inside the try as well, so a table letter that the builder
        // rejects reaches the operator by the same message as a refusal by the server.
        answer.run(statementOf(definition));
    } catch (const Error& error) {
        ui::showMessage("Si prega di verificare la sintassi delle condizioni o dei collegamenti\r\r" +
                        messageOf(error));
        return false;
    }
    // The running sum has to come first: its ordering runs the statement again, which would
    // discard a column already added by the integer step.
    EseguiSommaProg(answer, definition, CartellaLavoro);
    EseguiIntero(answer, definition, CartellaLavoro);
    return true;
}

QString TIBFQuerForm::TrasformaSUMNOGROUP(const Definition& definition, const QString& expression) const
{
    const SqlWords words = wordsOf(expression);
    const qsizetype call = indexOfCall(words, u"SUMNOGROUP");
    if (call < 0)
        return expression;
    const qsizetype closing = closingOf(words, call + 1);
    // A call that is never closed is taken to reach the end of the expression.
    const qsizetype end = closing < words.size() ? words[closing].end() : expression.size();
    try {
        // With a total of 150, "SUMNOGROUP(IMPORTO)*2" is computed as "SUM(IMPORTO)" and comes
        // back as "150*2".
        const QString sum = "SUM" + expression.first(end).sliced(words[call].end());
        // With no shown column left, the builder writes no GROUP BY, so the sum runs over all the
        // filtered rows and gives a single value.
        const QStringList statement = statementOf(selectingOnly(partsOf(definition).front(), sum));
        const double total = transaction_.scalar(statement.join(u'\n')).number();
        return expression.first(words[call].start) + text::number(total) + expression.sliced(end);
    } catch (const Error&) {
        ui::showMessage("Errore nell' esecuzione di SUMNOGROUP");
        return {};
    }
}

} // namespace torvi::query
