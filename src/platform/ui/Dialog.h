#pragma once

#include "platform/ui/Messages.h"

#include <QDialog>
#include <QPushButton>

namespace torvi::ui {

/// A modal window that ends with an `Answer`. Escape and the close box give Cancel.
class Dialog : public QDialog {
public:
    /// Without a parent, it stays over the active window.
    explicit Dialog(QWidget* parent, const QString& title = {});

    Answer showModal();
    /// Closes with the answer, unless `mayClose` objects.
    void finish(Answer answer);
    void accept() override { finish(Answer::Ok); }
    void reject() override { finish(Answer::Cancel); }

protected:
    /// A button that ends the dialog; the one for Ok or Yes is the default.
    QPushButton* answerButton(const QString& name, const QString& text, Answer answer);
    /// The place to check what was typed. It runs as a guarded action; throwing keeps the dialog open too.
    virtual bool mayClose(Answer) { return true; }
};

} // namespace torvi::ui
