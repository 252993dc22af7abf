#pragma once

#include "platform/report/Composer.h"
#include "session/windows/Progress.h"

namespace torvi::query {

enum class PrintMode { Printer = 256, Preview = 512 };

enum class ListAnswer { Ok = 0, InvalidProject = -4, NoProject = -22, RepeatData = -998 };

/// One print of a list project. Define the variables and the fields, start, begin a page with `LlPrint`, and
/// then define and print the fields of each record.
class ListJob {
public:
    explicit ListJob(QWidget* owner) : owner_(owner) {}

    void LlDefineVariableExtA(const QString& name, const db::Value& value) { variables_.set(name, value); }
    void LlDefineFieldExtA(const QString& name, const db::Value& value) { fields_.set(name, value); }

    /// A project is invalid too when it names a field or a variable that has not been defined.
    ListAnswer LlPrintWithBoxStartA(const QString& projectPath, PrintMode mode, const QString& boxTitle);
    /// Asks which pages to print. False when the operator cancels.
    bool LlPrintOptionsDialogA(const QString& title);
    void LlPrintSetBoxTextA(const QString& text, int percent);
    /// Begins a page.
    void LlPrint() { composer_->beginPage(variables_); }
    /// `RepeatData`, with nothing printed, when the page is full.
    ListAnswer LlPrintFields();
    /// Sends the pages to the default printer, or shows them until the preview is closed.
    void LlPrintEnd(const QString& title);

    /// Lets the operator edit the project, previewing it with what has been defined. True when it was saved.
    bool LlDefineLayoutA(const QString& title, const QString& projectPath);

private:
    report::Design designOf(const QString& projectText) const;

    QWidget* owner_;
    report::Values variables_;
    report::Values fields_;
    PrintMode mode_ = PrintMode::Preview;
    int firstPage_ = 1;
    int lastPage_ = INT_MAX;
    std::optional<report::Composer> composer_;
    std::unique_ptr<TFrameDialog> box_;
};

} // namespace torvi::query
