#pragma once

#include "grid/look/Look.h"
#include "platform/ui/DatasetView.h"

#include <QMap>

namespace torvi::grid {

/// A dataset view that wears a `Look`. Its selected column outlasts a reopening, even one that finds no rows.
class LookView : public ui::DatasetView {
public:
    /// What the open dataset shows now.
    Look look() const;
    /// In capitals; empty until a look has been shown.
    const QString& selectedField() const { return selectedField_; }
    void selectField(const QString& field);

protected:
    LookView();

    /// Columns are matched by field name; the fields that the look does not know follow the others. A column
    /// of no width, as an installation's look may give, is as wide as its title and its usual values.
    void showLook(const Look& look);
    /// By field name in capitals.
    void colourTitles(const QMap<QString, ui::StoredColour>& colours);

    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;

private:
    class Model;

    explicit LookView(Model* model);
    ColumnLook plainColumn(const db::Field& field) const;
    int usualWidth(const db::Field& field, const QString& title) const;

    Model* model_;
    QString selectedField_;
    bool dressed_ = false; ///< False from the dataset's closing until its look is back.
};

} // namespace torvi::grid
