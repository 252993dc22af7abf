#pragma once

#include "query/definition/Definition.h"

#include <QTableView>

namespace torvi::query {

/// The grid of a definition. The operator types only the conditions of its fields.
class FieldList : public QTableView {
public:
    explicit FieldList(Definition& definition);

    /// From 0; -1 in an empty list.
    int currentRow() const { return currentIndex().row(); }
    /// Stops at the last row.
    void goTo(qsizetype row);
    /// Ends the typing of a condition, and keeps it.
    void post();
    /// Goes on typing at the end of the current condition.
    void continueTyping();
    /// Shows the definition after it has been changed from outside.
    void reload();

private:
    class Model;

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    QLineEdit* editor() const;

    Model* model_;
};

} // namespace torvi::query
