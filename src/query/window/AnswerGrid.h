#pragma once

#include "platform/ui/DatasetView.h"
#include "query/engine/Look.h"

namespace torvi::query {

/// Shows rows in a look, and writes back into it the widths and the order that the operator gives the
/// columns.
class AnswerGrid : public ui::DatasetView {
    Q_OBJECT

public:
    AnswerGrid();

    /// Also after the look has been changed from outside, or the rows have been reopened. With `fillWidth`
    /// the last column takes the room that is left.
    void display(db::Dataset& rows, Look& look, bool fillWidth);
    /// Of the current cell; null when there are no columns.
    ColumnLook* currentColumn() const;
    void goToFirstColumn();
    void useFont(const QFont& font);

signals:
    void lookEdited();

private:
    class Model;

    int characterWidth() const;
    void applyLook();
    void storeWidth(int field, int oldPixels, int pixels);
    void storeOrder();

    Look* look_ = nullptr;
    bool applying_ = false;
};

} // namespace torvi::query
