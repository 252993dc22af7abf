#pragma once

#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "session/TabX.h"
#include "session/windows/Emblems.h"

#include <QStackedWidget>

/// Questions and notices that an operator must not overlook. Set the text, then `showModal`.
namespace torvi {

/// Yes, No or Cancel.
class TSegnalazCorvanForm : public ui::Dialog {
public:
    explicit TSegnalazCorvanForm(QWidget* owner = nullptr);

    void ImpostaMessaggio(const QString& message);

    QLabel* const LabelMessaggio = ui::label("LabelMessaggio");
};

/// A text over a picture. A button that only closes it answers Cancel, as the close box would.
class NoticeWindow : public ui::Dialog {
public:
    void setText(const QString& text) { LabelAvviso->setText(ui::displayed(text)); }

    QLabel* const LabelAvviso = ui::label("LabelAvviso");

protected:
    NoticeWindow(QWidget* owner, const QString& title, Emblem emblem);

    void setButtons(QWidget* buttons) { layout()->addWidget(buttons); }
    QPushButton* closeButton(const QString& name, const QString& text);
};

class TSegnalazCorvan2Form : public NoticeWindow {
public:
    explicit TSegnalazCorvan2Form(QWidget* owner = nullptr);

    /// The window then closes only on the password of the session's user.
    void requirePassword(SessionCell session);

    bool RichiediPassword = false;

private:
    bool mayClose(ui::Answer) override;

    std::optional<SessionCell> session_;
    QPushButton* ButtonPassword = ui::button("ButtonPassword", "Password");
    QLineEdit* EditPassword = ui::named<QLineEdit>("EditPassword");
};

class TErroreCorvanForm : public NoticeWindow {
public:
    explicit TErroreCorvanForm(QWidget* owner = nullptr);
};

class TSegnalazSvegliaForm : public NoticeWindow {
public:
    explicit TSegnalazSvegliaForm(QWidget* owner = nullptr);

    /// Shows the page "SiNo" in place of "Ok".
    void askYesOrNo() { NotebookSegnalazSveglia->setCurrentIndex(1); }

private:
    QStackedWidget* NotebookSegnalazSveglia = ui::named<QStackedWidget>("NotebookSegnalazSveglia");
};

} // namespace torvi
