/*
 * Makes the condition texts behind the keys F4 to F10, through one table that pairs each key and
 * its legend with a function. Each function reads a ConditionTarget, opens a dialog if it needs
 * one, and returns the new text or nothing. The target is const, so the functions only propose:
 * the caller stores the text and has to honour needsUnlocked and opensEditor itself.
 */
#include "query/window/ConditionKeys.h"

#include "query/definition/ConditionTexts.h"
#include "query/definition/SqlWords.h"
#include "query/dialogs/FormulaDialogs.h"
#include "query/dialogs/ValueDialogs.h"

namespace torvi::query {
namespace {

using Condition = std::optional<QString>;

db::Field fieldOf(const ConditionTarget& target, const QString& name)
{
    return target.engine.DeterminaTipoCampo(target.definition, name);
}

// Takes a forwarding reference so that callers can pass a temporary dialog, which lives until the
// whole call expression is done.
template <typename Dialog>
Condition conditionFrom(Dialog&& dialog)
{
    return dialog.showModal() == ui::Answer::Ok ? Condition(dialog.condition()) : std::nullopt;
}

Condition parenthesis(const ConditionTarget& target)
{
    return withParenthesis(target.row.Condizione);
}

// Appends without a space: a condition of > becomes > directly followed by the name as sqlName()
// writes it.
Condition fieldName(const ConditionTarget& target)
{
    return target.row.Condizione + sqlName(target.row.Nome);
}

Condition range(const ConditionTarget& target)
{
    const db::Field field = fieldOf(target, target.row.Nome);
    TRangeForm dialog(target.window, field);
    // OK with both bounds empty counts as a cancel and leaves the row's condition alone; a single
    // bound is enough to go on.
    if (dialog.showModal() != ui::Answer::Ok || (dialog.from().isEmpty() && dialog.to().isEmpty()))
        return std::nullopt;
    return rangeCondition(target.row.Nome, field, dialog.from(), dialog.to());
}

Condition formula(const ConditionTarget& target)
{
    return conditionFrom(TFormuleForm(target.window, selectableFields(target.definition), target.row.Nome));
}

Condition yearOrMonth(const ConditionTarget& target)
{
    QStringList dates = selectableFields(target.definition);
    // Leaves only date fields for the dialog to offer.
    dates.removeIf([&](const QString& name) { return !fieldOf(target, name).isDate(); });
    return conditionFrom(TRaggMesiForm(target.window, dates));
}

Condition wholeCondition(const ConditionTarget& target)
{
    return conditionFrom(TEditCondForm(target.window, target.row.Condizione));
}

Condition value(const ConditionTarget& target)
{
    const db::Field field = fieldOf(target, target.row.Nome);
    // Shared by both dialogs, which differ in type and in the name of their edit. The edit is read
    // while its dialog still exists. Unlike in range(), an empty entry is not taken as a cancel
    // but passed on to valueCondition().
    const auto ask = [&](ui::Dialog& dialog, const QLineEdit* edit) -> Condition {
        if (dialog.showModal() != ui::Answer::Ok)
            return std::nullopt;
        return valueCondition(target.row.Nome, field, edit->text());
    };
    if (field.isDate()) {
        TWyxDataForm dialog(target.window);
        return ask(dialog, dialog.EditData1);
    }
    TWyxIn1Form dialog(target.window);
    return ask(dialog, dialog.Edit1);
}

} // namespace

const std::vector<ConditionKey>& conditionKeys()
{
    // Built once and kept for the whole run, so callers may hold references to the entries, as the
    // key handlers of DefinitionPage do.
    static const std::vector<ConditionKey> keys = {
        {.key = Qt::Key_F4, .legend = "F4 ins.parentesi", .condition = parenthesis, .opensEditor = true},
        {.key = Qt::Key_F5, .legend = "F5 ins.nome campo", .condition = fieldName, .opensEditor = true},
        {.key = Qt::Key_F6, .legend = "F6 ins. range", .condition = range},
        {.key = Qt::Key_F7, .legend = "F7 ins. formule", .condition = formula, .needsUnlocked = true},
        {.key = Qt::Key_F8, .legend = "F8 Estr.Anni/Mesi", .condition = yearOrMonth, .needsUnlocked = true},
        {.key = Qt::Key_F9,
         .legend = "F9 Editor condiz.",
         .condition = wholeCondition,
         .needsUnlocked = true},
        {.key = Qt::Key_F10, .legend = "F10 Ins. valore", .condition = value},
    };
    return keys;
}

} // namespace torvi::query
