#pragma once

#include "platform/dataset/Dataset.h"
#include "query/dialogs/InputDialog.h"

namespace torvi::query {

/// Adds up one numeric column of the answer, which stays on its current row.
class TSommaForm : public InputDialog {
public:
    TSommaForm(QWidget* owner, db::Dataset& answer);
};

} // namespace torvi::query
