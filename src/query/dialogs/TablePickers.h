/*
 * Declares two pickers whose result is read through a getter, where an empty string or an empty
 * optional means that nothing could be picked.
 */
#pragma once

#include "query/definition/Joins.h"
#include "query/dialogs/InputDialog.h"

#include <QListWidget>

namespace torvi::query {

/// Picks the table to join.
class TListTabForm : public InputDialog {
public:
    TListTabForm(QWidget* owner, const QStringList& tables);

    QString table() const { return ListBox1->currentItem() ? ListBox1->currentItem()->text() : QString(); }

private:
    QListWidget* ListBox1 = ui::named<QListWidget>("ListBox1");
};

/// Picks the joined table to remove.
class TEliminaForm : public InputDialog {
public:
    TEliminaForm(QWidget* owner, const Definition& definition);

    std::optional<Join> join() const;

private:
    // Must keep the order of the entries in EditNomeTabella, since join() uses the index of one in
    // the other.
    std::vector<Join> joins_;
    QComboBox* EditNomeTabella = ui::named<QComboBox>("EditNomeTabella");
};

} // namespace torvi::query
