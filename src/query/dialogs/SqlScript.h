#pragma once

#include "query/dialogs/InputDialog.h"

namespace torvi::query {

/// Shows a statement with its apostrophes doubled, ready to be pasted into a literal. "Ok" copies it.
class SqlScriptForm : public InputDialog {
public:
    SqlScriptForm(QWidget* owner, const QStringList& statement);

private:
    bool mayClose(ui::Answer answer) override;

    QPlainTextEdit* MemoPerClipboard = ui::memo("MemoPerClipboard");
};

} // namespace torvi::query
