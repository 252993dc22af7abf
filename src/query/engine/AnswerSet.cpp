/*
 * Serves the rows of an answer from one of two sources: a cursor on the statement, or a work table
 * that also holds computed columns. Whether workTable_ is set decides this in openSource and
 * fetchRow, and also how rows are ordered and read again. A statement gets a new ORDER BY, while a
 * work table goes through sortBy. The look is rebuilt after a new source is opened, keeping the
 * codes of columns that match.
 */
#include "query/engine/AnswerSet.h"

#include "platform/dataset/MemoryDataset.h"
#include "platform/dataset/QueryDataset.h"

namespace torvi::query {
namespace {

QStringList orderByLines(const Look& key)
{
    QStringList lines;
    // Columns are given by place, which SQL counts from 1 and NCampo from 0: NCampo 2 in a
    // descending key gives "3 DESCENDING". Comparing addresses finds the last column, which takes
    // no comma.
    for (const ColumnLook& column : key)
        lines << QString::number(column.NCampo + 1) + (isDescending(key) ? " DESCENDING" : "") +
                     (&column == &key.back() ? "" : ", ");
    return lines.isEmpty() ? lines : QStringList{"ORDER BY"} + lines;
}

} // namespace

void AnswerSet::run(const QStringList& lines)
{
    close();
    workTable_.reset();
    lines_ = lines;
    // The old clause holds places that may mean other columns in the new statement.
    orderBy_.clear();
    open();
    resetLook();
}

void AnswerSet::present(std::unique_ptr<db::Dataset> workTable)
{
    workTable_ = std::move(workTable);
    reopen();
    resetLook();
}

void AnswerSet::applyOrdering()
{
    const Look key = sortKeyOf(look);
    if (hasComputedColumns()) {
        QStringList names;
        for (const ColumnLook& column : key)
            names << column.NomeCampo;
        // Reading again drops an earlier sort, so this one starts from the work table's own order.
        reopen();
        return sortBy(names, isDescending(key) ? Qt::DescendingOrder : Qt::AscendingOrder);
    }

    const QStringList previous = std::exchange(orderBy_, orderByLines(key));
    if (orderBy_ == previous)
        return;
    try {
        reopen();
    } catch (const Error&) {
        // Must be restored before reopening, because statement() is built from it.
        orderBy_ = previous;
        reopen();
        throw;
    }
}

void AnswerSet::refresh()
{
    if (!hasComputedColumns())
        reopen();
    resetLook();
}

std::unique_ptr<db::Dataset> AnswerSet::reread()
{
    if (!hasComputedColumns()) {
        auto rows = std::make_unique<db::QueryDataset>(transaction_, statement().join(u'\n'));
        rows->setForwardOnly(true);
        rows->open();
        return rows;
    }
    // The statement does not yield the computed columns, so the rows are copied into memory.
    auto rows = std::make_unique<db::MemoryDataset>(fields());
    for (int row = 0, count = rowCount(); row < count; ++row) {
        rows->append();
        for (int field = 0; field < fieldCount(); ++field)
            rows->set(field, cell(row, field));
    }
    rows->first();
    return rows;
}

void AnswerSet::reopen()
{
    close();
    open();
}

void AnswerSet::resetLook()
{
    Look fresh = baseLook(fields());
    // Stops at the shorter look. A column that moved from place 1 to place 2 counts as new and
    // loses its code.
    for (size_t index = 0; index < std::min(fresh.size(), look.size()); ++index) {
        if (fresh[index].NomeCampo == look[index].NomeCampo)
            fresh[index].Raggruppa = look[index].Raggruppa;
    }
    look = std::move(fresh);
}

db::Fields AnswerSet::openSource()
{
    if (workTable_) {
        // Earlier reading may have left the work table at its end, and fetchRow starts from
        // wherever it stands.
        workTable_->first();
        return workTable_->fields();
    }
    return cursor_.emplace(transaction_.select(statement().join(u'\n'))).fields();
}

bool AnswerSet::fetchRow(StoredRow& row)
{
    if (!workTable_)
        return cursor_->next(row.values);
    if (workTable_->eof())
        return false;
    for (int field = 0; field < std::ssize(row.values); ++field)
        row.values[field] = workTable_->value(field);
    workTable_->next();
    return true;
}

void AnswerSet::refuseChange()
{
    throw Error("Operazione impossibile: la risposta è di sola lettura");
}

} // namespace torvi::query
