#include "platform/report/ProjectEditor.h"

#include "platform/files/Files.h"
#include "platform/report/Preview.h"
#include "platform/text/Windows1252.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"

#include <QFontDatabase>

namespace torvi::report {
namespace {

class EditorWindow : public ui::Dialog {
public:
    EditorWindow(const QString& path, const QString& title, const Composition& compose, QWidget* owner)
        : Dialog(owner, title), path_(path), compose_(compose)
    {
        text_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
        text_->setLineWrapMode(QPlainTextEdit::NoWrap);
        text_->setTabStopDistance(2 * text_->fontMetrics().horizontalAdvance(u' '));
        text_->setPlainText(readProjectText(path));

        QPushButton* preview = ui::button("ButtonAnteprima", "Anteprima");
        ui::onClick(preview, [this] { showPreview(compose_(text_->toPlainText()), this); });
        setLayout(
            ui::column({ui::caption(files::resolve(path)), ui::grow(text_),
                        ui::row({preview, ui::stretch, answerButton("ButtonSalva", "Salva", ui::Answer::Ok),
                                 answerButton("ButtonAnnulla", "Annulla", ui::Answer::Cancel)})}));
        preview->setVisible(compose != nullptr);
        resize(820, 620);
        text_->setFocus();
    }

private:
    bool mayClose(ui::Answer answer) override
    {
        if (answer != ui::Answer::Ok)
            return !text_->document()->isModified() || ui::confirm("Abbandonare le modifiche al report?");
        QString edited = text_->toPlainText();
        if (compose_)
            compose_(edited);
        files::writeAtomically(path_, text::toWindows1252(edited.replace("\n", "\r\n")));
        return true;
    }

    QString path_;
    Composition compose_;
    QPlainTextEdit* text_ = ui::named<QPlainTextEdit>("MemoProgetto");
};

} // namespace

QString readProjectText(const QString& path)
{
    return text::fromWindows1252(files::read(path));
}

bool editProject(const QString& path, const QString& title, const Composition& compose, QWidget* owner)
{
    return EditorWindow(path, title, compose, owner).showModal() == ui::Answer::Ok;
}

} // namespace torvi::report
