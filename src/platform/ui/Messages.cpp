/*
 * Messages and questions end in `show` or `ask`, where a registered MessageHandler answers if
 * there is one; otherwise a modal Qt box opens over the window that `boxOwner` picks, and its
 * result becomes an Answer or an optional text. The handler and the acting window are two
 * variables shared by all callers. MessageHandler and OverWindowOf objects replace them while they
 * live and put the previous value back, so they must end in the reverse order of their creation.
 */
#include "platform/ui/Messages.h"

#include "platform/ui/Keys.h"

#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTranslator>

namespace torvi::ui {
namespace {

MessageHandler* handler = nullptr;
QPointer<QWidget> actingWindow;

struct Look {
    QMessageBox::Icon icon;
    const char* title;
};

// In the order of Message::Kind.
constexpr Look looks[] = {
    {QMessageBox::NoIcon, applicationTitle}, {QMessageBox::Information, "Informazione"},
    {QMessageBox::Warning, "Attenzione"},    {QMessageBox::Critical, "Errore"},
    {QMessageBox::Question, "Conferma"},
};

struct Button {
    Answer answer;
    QMessageBox::StandardButton standard;
    const char* caption;
};

constexpr Button buttons[] = {
    {Answer::Ok, QMessageBox::Ok, "OK"},
    {Answer::Yes, QMessageBox::Yes, "&Sì"},
    {Answer::No, QMessageBox::No, "&No"},
    {Answer::Cancel, QMessageBox::Cancel, "Annulla"},
};

/// An operator who scans is not looking at the screen. A code's letters and its Enter must not answer a box
/// that nobody has read, so they are dropped, with a beep.
class ScanGuard : public QObject {
public:
    // Takes its buttons and their mnemonics from the box as it is now, so it must be built after
    // the buttons have been added and captioned.
    explicit ScanGuard(QMessageBox& box)
    {
        box.installEventFilter(this);
        for (QAbstractButton* button : box.buttons()) {
            button->installEventFilter(this);
            mnemonics_ << button->shortcut()[0].key();
        }
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto& press = *static_cast<QKeyEvent*>(event);
        // Enter ends a scan: it is swallowed once and the flag is cleared, so the next Enter
        // reaches the box as usual.
        if (isEnter(press) && std::exchange(scanning_, false)) {
            QApplication::beep();
            return true;
        }
        if (!typesCharacter(press))
            return false;
        // Space and the mnemonics pass as long as no scan has begun, so the keyboard can still
        // answer. Once another character starts one, everything typed is dropped until Enter: in
        // "7N" the 7 sets the flag, and the N after it no longer means "No".
        scanning_ |= press.key() != Qt::Key_Space && !mnemonics_.contains(press.key());
        return scanning_;
    }

    QList<int> mnemonics_;
    bool scanning_ = false;
};

/// A box breaks its text into lines that leave room on the screen for its icon and margins (at most 500
/// pixels), but a word it cannot break, such as a long code, would widen it past the screen's edge. Such a
/// word is abridged in its middle: both ends of a code are the parts that tell it from another.
QString fittingWords(const QString& text, const QWidget& box)
{
    constexpr int widestLine = 500, iconAndMargins = 480;
    const QScreen* screen = box.screen() ? box.screen() : QGuiApplication::primaryScreen();
    const int screenWidth = screen->availableGeometry().width();
    // The narrowest limit wins: 1366 pixels of screen give min(500, 683, 886) = 500, while 800
    // give min(500, 400, 320) = 320.
    const int widest = std::min({widestLine, screenWidth / 2, screenWidth - iconAndMargins});
    const QFontMetrics metrics = box.fontMetrics();
    static const QRegularExpression word("\\S+");
    QString fitting = text;
    for (qsizetype shift = 0; const QRegularExpressionMatch& match : word.globalMatch(text)) {
        if (metrics.horizontalAdvance(match.captured()) <= widest)
            continue;
        const QString abridged = metrics.elidedText(match.captured(), Qt::ElideMiddle, widest);
        fitting.replace(match.capturedStart() + shift, match.capturedLength(), abridged);
        // Matches are positions in the original text, so each replacement must be offset by what
        // earlier ones changed. If a word of 60 characters shrinks to 40, shift becomes -20, and a
        // word that began at 70 is replaced at 50.
        shift += abridged.size() - match.capturedLength();
    }
    return fitting;
}

Answer showBox(const Message& message)
{
    // The box starts without text, because `fittingWords` needs its font and screen; the plain
    // format is set first, so that markup in a message is shown as it was written.
    QMessageBox box(looks[static_cast<int>(message.kind)].icon, message.title, {}, QMessageBox::NoButton,
                    boxOwner());
    box.setTextFormat(Qt::PlainText);
    box.setText(fittingWords(displayed(message.text), box));
    for (const Button& button : buttons) {
        if (message.buttons.contains(button.answer))
            box.addButton(button.standard)->setText(button.caption);
        if (message.buttons.first() == button.answer)
            box.setDefaultButton(button.standard);
    }
    ScanGuard guard(box);
    // A result that matches no row of the table counts as Cancel.
    const auto* pressed = std::ranges::find(buttons, box.exec(), &Button::standard);
    return pressed == std::end(buttons) ? Answer::Cancel : pressed->answer;
}

std::optional<QString> askText(const Prompt& prompt)
{
    QInputDialog dialog(boxOwner());
    dialog.setWindowTitle(prompt.title);
    dialog.setLabelText(displayed(prompt.label));
    dialog.setTextValue(prompt.initial);
    dialog.setTextEchoMode(prompt.kind == Prompt::Kind::Password ? QLineEdit::Password : QLineEdit::Normal);
    dialog.setOkButtonText("OK");
    dialog.setCancelButtonText("Annulla");
    // Labels would otherwise detect rich text by themselves and interpret a prompt that looks like
    // markup.
    for (QLabel* label : dialog.findChildren<QLabel*>())
        label->setTextFormat(Qt::PlainText);
    return dialog.exec() == QDialog::Accepted ? std::optional(dialog.textValue()) : std::nullopt;
}

std::optional<QString> askFile(const Prompt& prompt)
{
    QWidget* parent = boxOwner();
    const QString path =
        prompt.kind == Prompt::Kind::FileToOpen
            ? QFileDialog::getOpenFileName(parent, prompt.title, prompt.initial, prompt.label)
            : QFileDialog::getSaveFileName(parent, prompt.title, prompt.initial, prompt.label);
    // Qt's file dialogs return an empty path when they are cancelled.
    return path.isEmpty() ? std::nullopt : std::optional(path);
}

} // namespace

// Climbs from an object that is no widget, such as an action, to the nearest parent that is one.
// When there is none, the acting window stays as it was.
OverWindowOf::OverWindowOf(const QObject* control) : previous_(actingWindow)
{
    while (control && !control->isWidgetType())
        control = control->parent();
    if (control)
        actingWindow = static_cast<const QWidget*>(control)->window();
}

OverWindowOf::~OverWindowOf()
{
    actingWindow = previous_;
}

QWidget* boxOwner()
{
    // A modal window comes first, since it blocks the others and a box has to open above it. The
    // acting window counts only while it is visible; the QPointer makes it null once it is
    // destroyed.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    if (actingWindow && actingWindow->isVisible())
        return actingWindow;
    return QApplication::activeWindow();
}

MessageHandler::MessageHandler() : previous_(std::exchange(handler, this)) {}

MessageHandler::~MessageHandler()
{
    handler = previous_;
}

Answer show(const Message& message)
{
    // Whoever stands in for the boxes reads the caption that a box would have.
    Message captioned = message;
    if (captioned.title.isEmpty())
        captioned.title = looks[static_cast<int>(message.kind)].title;
    return handler ? handler->show(captioned) : showBox(captioned);
}

std::optional<QString> ask(const Prompt& prompt)
{
    if (handler)
        return handler->ask(prompt);
    return prompt.kind == Prompt::Kind::Text || prompt.kind == Prompt::Kind::Password ? askText(prompt)
                                                                                      : askFile(prompt);
}

void showMessage(const QString& text)
{
    show({Message::Kind::Plain, text});
}

void inform(const QString& text)
{
    show({Message::Kind::Information, text});
}

void warn(const QString& text)
{
    show({Message::Kind::Warning, text});
}

void showError(const QString& text)
{
    show({Message::Kind::Error, text});
}

bool confirm(const QString& question, Message::Kind kind)
{
    return show({kind, question, {Answer::Yes, Answer::No}}) == Answer::Yes;
}

QString displayed(QString text)
{
    // The pair must go first: replacing single "\r" before it would turn "a\r\nb" into "a\n\nb",
    // with an empty line between.
    return text.replace("\r\n", "\n").replace(u'\r', u'\n');
}

void translateStandardTexts()
{
    // If "Cancel" already comes back as another word, a translation is installed and is left
    // alone.
    if (QCoreApplication::translate("QPlatformTheme", "Cancel") != u"Cancel")
        return;
    auto translator = std::make_unique<QTranslator>(qApp);
    // Installing a translator does not pass its ownership on: after the release its parent qApp
    // deletes it, while a failed load leaves it to the unique_ptr.
    if (translator->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator.release());
}

} // namespace torvi::ui
