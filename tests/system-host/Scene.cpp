/*
 * Plays the operator: an event filter on the whole application notices message boxes, input boxes
 * and file dialogs as they show, and answers them from the event loop. The texts of boxes gather
 * in `messages_` until `read` takes them, and prompts use up `inputs_` in the order of the
 * `willType` calls. A scene must therefore queue its input before the step that raises the prompt,
 * and read the boxes it expects before `TearDown`.
 */
#include "Scene.h"

#include <QFileDialog>
#include <QTest>

#include <iostream>

namespace torvi::test {

Scene::Scene()
{
    qApp->installEventFilter(this);
}

void Scene::TearDown()
{
    closeOpenedWindows();
    EXPECT_THAT(read(), IsEmpty());
}

QWidget* Scene::open(const char* entryPoint)
{
    if (QWidget* window = openEntryPoint(entryPoint))
        return window;
    throw std::runtime_error(std::string("No window from ") + entryPoint);
}

QStringList Scene::run(const QWidget* window, const QString& button)
{
    click(window, button);
    return read();
}

QWidget* Scene::openStationOnNote()
{
    QWidget* station = open("ShowLavorazioniQJFormX");
    onNextDialog([](QWidget* search) { click(search, "ButtonOk"); });
    click(station, "ButtonSelezionaDDT");
    return station;
}

void Scene::pause()
{
    std::cout << "[  PAUSED  ]" << std::endl;
    std::cin.get();
}

// A posted call runs before any timer of the box's own loop, so `onNextDialog` never takes a box.
bool Scene::eventFilter(QObject* target, QEvent* event)
{
    if (event->type() != QEvent::Show)
        return false;
    // The box is the context of the queued call, so the call is dropped if the box is destroyed
    // first.
    if (auto* box = qobject_cast<QMessageBox*>(target))
        QMetaObject::invokeMethod(
            box, [this, box] { answer(box); }, Qt::QueuedConnection);
    else if (qobject_cast<QInputDialog*>(target) || qobject_cast<QFileDialog*>(target))
        QMetaObject::invokeMethod(
            target, [this, target] { fillIn(static_cast<QDialog*>(target)); }, Qt::QueuedConnection);
    return false;
}

void Scene::answer(QMessageBox* box)
{
    messages_ << box->text();
    QTest::mouseClick(box->defaultButton(), Qt::LeftButton);
}

void Scene::fillIn(QDialog* prompt)
{
    if (inputs_.isEmpty()) {
        // Some prompts come back until they are answered.
        std::cout << "Unexpected prompt: " << prompt->windowTitle() << std::endl;
        std::_Exit(EXIT_FAILURE);
    }
    // Qt's own file dialog has several parts, and its name field is found by its object name; in
    // an input box the first line edit will do.
    const QString name = qobject_cast<QFileDialog*>(prompt) ? "fileNameEdit" : QString();
    prompt->findChild<QLineEdit*>(name)->setText(inputs_.takeFirst());
    prompt->accept();
}

} // namespace torvi::test
