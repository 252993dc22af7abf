#pragma once

#include "platform/data/Field.h"
#include "query/dialogs/InputDialog.h"
#include "session/windows/EditData.h"

/// The dialogs that ask what a field must hold.
namespace torvi::query {

/// Two dates or two values, as the field is. A range that is not valid closes it as Cancel would.
class TRangeForm : public InputDialog {
public:
    TRangeForm(QWidget* owner, const db::Field& field);

    QString from() const { return first_->text(); }
    QString to() const { return last_->text(); }

    void done(int result) override;

private:
    bool isValid();

    db::Field field_;
    QLineEdit* first_;
    QLineEdit* last_;
};

class TWyxIn1Form : public InputDialog {
public:
    explicit TWyxIn1Form(QWidget* owner);

    QLineEdit* const Edit1 = ui::named<QLineEdit>("Edit1");
};

class TWyxDataForm : public InputDialog {
public:
    explicit TWyxDataForm(QWidget* owner);

    TEditData* const EditData1 = ui::named<TEditData>("EditData1");

private:
    bool mayClose(ui::Answer answer) override;
};

/// A whole condition, with room to read it.
class TEditCondForm : public InputDialog {
public:
    TEditCondForm(QWidget* owner, const QString& condition);

    /// On one line.
    QString condition() const;

private:
    bool mayClose(ui::Answer answer) override;

    QPlainTextEdit* Memo1 = ui::memo("Memo1");
};

} // namespace torvi::query
