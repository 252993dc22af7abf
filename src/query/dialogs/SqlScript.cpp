/*
 * Joins the lines of a statement and doubles each apostrophe, so 'A' becomes ''A'', then copies
 * the memo's text when the answer is Ok.
 */
#include "query/dialogs/SqlScript.h"

namespace torvi::query {

SqlScriptForm::SqlScriptForm(QWidget* owner, const QStringList& statement)
    : InputDialog(owner, "Form di appoggio per funzioni query")
{
    MemoPerClipboard->setPlainText(statement.join(u'\n').replace(u'\'', "''"));
    setLayout(ui::column(
        {MemoPerClipboard, ui::row({ui::stretch, answerButton("ButtonOk", "Ok", ui::Answer::Ok)})}));
    resize(680, 440);
}

bool SqlScriptForm::mayClose(ui::Answer answer)
{
    if (answer == ui::Answer::Ok) {
        // copy takes only what is selected.
        MemoPerClipboard->selectAll();
        MemoPerClipboard->copy();
    }
    return true;
}

} // namespace torvi::query
