#pragma once

#include "support/QtPrinters.h"
#include "support/Widgets.h"

#include <QInputDialog>
#include <QMessageBox>

namespace torvi::test {

/// What an operator does in one run of the host. A test of tests/system prepares the installation, has the
/// host play one scene there, and checks what it left; the scene checks only what is on the screen.
///
/// The operator reads each real message box and presses its default button, so every question gets a Yes.
class Scene : public testing::Test, private QObject {
protected:
    Scene();
    /// Closes the windows, and fails on a message that the scene did not expect.
    void TearDown() override;

    QWidget* open(const char* entryPoint);
    /// The texts of the boxes shown since the last call.
    QStringList read() { return std::exchange(messages_, {}); }
    /// Clicks, and reads the boxes that follow.
    QStringList run(const QWidget* window, const QString& button);
    /// For the next input box or file dialog.
    void willType(const QString& text) { inputs_ << text; }
    /// The barcode station, with the first open delivery note selected.
    QWidget* openStationOnNote();

    /// Waits for the test's `Host::resume`.
    static void pause();

private:
    bool eventFilter(QObject* target, QEvent* event) override;
    void answer(QMessageBox* box);
    void fillIn(QDialog* prompt);

    QStringList messages_, inputs_;
};

} // namespace torvi::test
