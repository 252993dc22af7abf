/*
 * Builds the message windows and decides when one of them may close. NoticeWindow's constructor
 * sets the layout with text and picture, and each derived constructor then appends its buttons
 * with setButtons, which needs that layout to exist. Buttons from closeButton reject the dialog,
 * while the others carry an answer of their own. The password window alone adds a condition, in
 * mayClose.
 */
#include "session/windows/Notices.h"

#include "platform/ui/Actions.h"

namespace torvi {

TSegnalazCorvanForm::TSegnalazCorvanForm(QWidget* owner) : Dialog(owner, "SegnalazCorvanForm")
{
    LabelMessaggio->setAlignment(Qt::AlignCenter);
    LabelMessaggio->setWordWrap(true);
    setLayout(ui::column({
        ui::grow(ui::row({emblemPicture(Emblem::Question), ui::grow(LabelMessaggio)})),
        ui::row({ui::stretch, answerButton("ButtonYes", "Yes", ui::Answer::Yes),
                 answerButton("ButtonNo", "No", ui::Answer::No),
                 answerButton("ButtonCancel", "Cancel", ui::Answer::Cancel)}),
    }));
    resize(592, 294);
}

void TSegnalazCorvanForm::ImpostaMessaggio(const QString& message)
{
    LabelMessaggio->setText(ui::displayed(message));
    // Paints at once, without waiting for the event loop.
    LabelMessaggio->repaint();
}

NoticeWindow::NoticeWindow(QWidget* owner, const QString& title, Emblem emblem) : Dialog(owner, title)
{
    // Naming the hints removes the default ones, so the title bar comes without a close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    LabelAvviso->setAlignment(Qt::AlignCenter);
    LabelAvviso->setWordWrap(true);
    ui::setBold(LabelAvviso);
    setLayout(ui::column({ui::grow(LabelAvviso), ui::grow(emblemPicture(emblem))}));
    // Only a text that would otherwise be clipped makes it taller.
    setFixedWidth(400);
    setMinimumHeight(450);
}

QPushButton* NoticeWindow::closeButton(const QString& name, const QString& text)
{
    QPushButton* button = ui::button(name, text);
    button->setDefault(true);
    connect(button, &QPushButton::clicked, this, &QDialog::reject);
    return button;
}

TSegnalazCorvan2Form::TSegnalazCorvan2Form(QWidget* owner) : NoticeWindow(owner, {}, Emblem::Notice)
{
    EditPassword->setEchoMode(QLineEdit::Password);
    setButtons(ui::panel({}, ui::row({ui::stretch, ButtonPassword, EditPassword,
                                      closeButton("ButtonOk", "Ok"), ui::stretch})));
    ButtonPassword->hide();
    EditPassword->hide();
    ui::onClick(ButtonPassword, [this] { EditPassword->setFocus(); });
}

// Stores the session along with the flag, because mayClose reads it through value(), which throws
// when the optional is empty.
void TSegnalazCorvan2Form::requirePassword(SessionCell session)
{
    session_ = session;
    RichiediPassword = true;
    ButtonPassword->show();
    EditPassword->show();
    EditPassword->setFocus();
}

// Applies whatever the answer is. The stored password is read at each attempt to close, and a user
// who has none is let through with any entry.
bool TSegnalazCorvan2Form::mayClose(ui::Answer)
{
    if (!RichiediPassword)
        return true;
    TTabXForm& session = *session_.value();
    const QString stored =
        session.TransazioneUser
            .scalar("select PWDUTENTE from UTENTI where CODICE = :user", {{"user", session.NumUser}})
            .text();
    if (stored.isEmpty() || EditPassword->text() == stored)
        return true;
    ui::warn(EditPassword->text().isEmpty() ? "E' necessario inserire la password" : "Password errata");
    return false;
}

TErroreCorvanForm::TErroreCorvanForm(QWidget* owner) : NoticeWindow(owner, "Segnalazione", Emblem::Error)
{
    setButtons(
        ui::panel("PanelSiNo", ui::row({ui::stretch, closeButton("ButtonChiudi", "&Chiudi"), ui::stretch})));
}

TSegnalazSvegliaForm::TSegnalazSvegliaForm(QWidget* owner) : NoticeWindow(owner, {}, Emblem::Alarm)
{
    QPushButton* yes = answerButton("ButtonSi", "&Si", ui::Answer::Yes);
    yes->setDefault(false);
    // The order of the pages matters: the first one added, "Ok", is shown at the start, and
    // askYesOrNo selects index 1, which must be "SiNo".
    NotebookSegnalazSveglia->addWidget(
        ui::panel("Ok", ui::row({ui::stretch, closeButton("ButtonOk", "Ok"), ui::stretch})));
    NotebookSegnalazSveglia->addWidget(ui::panel(
        "SiNo", ui::row({ui::stretch, yes, answerButton("ButtonNo", "&No", ui::Answer::No), ui::stretch})));
    setButtons(NotebookSegnalazSveglia);
}

} // namespace torvi
