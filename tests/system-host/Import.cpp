#include "Scene.h"

#include <iostream>

namespace torvi::test {
namespace {

using Import = Scene;

/// One press of "Acquisisci", after a pause so that several hosts can press it at once. WORK_FOLDER and
/// ACQUIRED_FOLDER, when set, take the place of the user's folders. Prints each box and then the log, and
/// pauses again before the window closes and saves its settings.
TEST_F(Import, Acquires)
{
    QWidget* window = open("ShowImportBolleLavoroBFormX");
    if (qEnvironmentVariableIsSet("WORK_FOLDER"))
        type(window, "EditCartellaLavoro", qEnvironmentVariable("WORK_FOLDER"));
    if (qEnvironmentVariableIsSet("ACQUIRED_FOLDER"))
        type(window, "EditCartellaAcquisiti", qEnvironmentVariable("ACQUIRED_FOLDER"));
    pause();
    for (const QString& box : run(window, "ButtonAcquisisci"))
        std::cout << "Box: " << QString(box).replace(u'\n', u' ').replace(u'\r', u' ').toStdString() << '\n';
    std::cout << textOf(window, "MemoLog").toStdString() << std::endl;
    pause();
    // After an outage the window's connection is gone, and it says that it could not save its settings.
    window->close();
    EXPECT_LE(read().size(), 1u);
}

} // namespace
} // namespace torvi::test
