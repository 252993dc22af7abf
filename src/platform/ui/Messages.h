#pragma once

#include <QList>
#include <QString>

class QObject;
class QWidget;

#include <optional>

/// Every message box, input box and file dialog of the library. Texts are plain; "\r" and "\r\n" break lines.
namespace torvi::ui {

/// The caption of a plain box, and of any other that shows the application's title.
inline constexpr char applicationTitle[] = "TorviRobo";

/// The results of boxes and dialogs, with the numbers that the product family gives them.
enum class Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

struct Message {
    enum class Kind { Plain, Information, Warning, Error, Question };

    Kind kind = Kind::Plain;
    QString text;
    QList<Answer> buttons = {Answer::Ok}; ///< The first is the default.
    QString title; ///< When empty, the kind's own, and the application's title for a plain box.
};

struct Prompt {
    enum class Kind { Text, Password, FileToOpen, FileToSave };

    Kind kind = Kind::Text;
    QString title;
    QString label; ///< For a file, its filter: "Testo (*.txt);;Tutti i file (*)".
    QString initial;
};

Answer show(const Message& message);
/// Nothing when the operator cancels.
std::optional<QString> ask(const Prompt& prompt);

void showMessage(const QString& text);
void inform(const QString& text);
void warn(const QString& text);
void showError(const QString& text);
/// Yes or No.
bool confirm(const QString& question, Message::Kind kind = Message::Kind::Question);

/// While it exists, boxes open over the window of this control, which the operator has just worked: the
/// system's active window may be another program's, or none, and then a box would open far from its question.
class OverWindowOf {
public:
    explicit OverWindowOf(const QObject* control);
    ~OverWindowOf();
    Q_DISABLE_COPY_MOVE(OverWindowOf)

private:
    QWidget* previous_;
};

/// The window that a box opens over now; null for none.
QWidget* boxOwner();

/// What stands in for the boxes while it exists; tests answer through one.
class MessageHandler {
public:
    MessageHandler();
    virtual ~MessageHandler();
    Q_DISABLE_COPY_MOVE(MessageHandler)

    virtual Answer show(const Message& message) = 0;
    virtual std::optional<QString> ask(const Prompt& prompt) = 0;

private:
    MessageHandler* previous_;
};

/// The text with every kind of line break as the one that widgets draw.
QString displayed(QString text);

/// Makes Qt's own dialogs and context menus Italian, unless the host has translated them already.
void translateStandardTexts();

} // namespace torvi::ui
