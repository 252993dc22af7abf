/*
 * Opens a window for each row of a table, then lets each one try its actions while the database
 * server is stopped. An action passes when its window is still visible and a box, or the window's
 * log memo, names the database server. The two pauses hand control to the test process, which
 * stops the server at the first and has it back by the end of the second. The windows must
 * therefore be opened before the first pause, and the closing check on a new station must follow
 * the second.
 */
#include "Scene.h"

#include <QPointer>
#include <QScrollBar>
#include <QTableView>

namespace torvi::test {
namespace {

using Outage = Scene;
using Action = std::function<void(QWidget*)>;

Action clicking(const char* button)
{
    // The action keeps only the pointer, so `button` must outlive it; the table below passes
    // string literals.
    return [button](QWidget* window) { click(window, button); };
}

void scanOrder(QWidget* window)
{
    scan(window, "%TAGLIO0103");
}

Action converting(const char* button)
{
    return [button](QWidget* window) {
        scanOrder(window);
        click(child(window, "ConversioneDxfSingolaFrame"), button);
    };
}

void scanAtRemnantStation(QWidget* station)
{
    onNextDialog([](QWidget* remnants) {
        scanOrder(remnants);
        click(remnants, "ButtonChiudi");
    });
    click(station, "ButtonAcqResPellli");
}

void scrollPastTheFetchedRows(QWidget* window)
{
    // The client library holds some rows ahead, but not thousands.
    QScrollBar* bar = child<QTableView>(window, "QZVGrid")->verticalScrollBar();
    // Reaching the end makes the view fetch more rows, which raises the maximum. With maxima of
    // 100, 200 and 200 it scrolls twice and stops, because the last round brought nothing new.
    // Starting from -1 makes the first round run even when the maximum is 0.
    for (int previous = -1; bar->maximum() != previous; QCoreApplication::processEvents())
        bar->setValue(previous = bar->maximum());
}

struct Window {
    const char* entryPoint;
    std::vector<Action> actions;
    const char* log = nullptr; ///< The memo in which it may report a failure, in place of a box.
};

const Window windows[] = {
    {"ShowIniTorviRoboFormX", {clicking("ButtonOk")}},
    {"ShowImportBolleLavoroBFormX", {clicking("ButtonAcquisisci")}},
    {"ShowAcqFileArtOrdFormX", {clicking("ButtonElabora")}},
    {"ShowMappaFileDxfFormX", {clicking("ButtonMappa"), clicking("ButtonAcquisisci")}},
    {"ShowConsolidaNomiFileQJFormX",
     {scrollPastTheFetchedRows, clicking("ButtonAnteprima"), clicking("ButtonConsolida")}},
    {"ShowConversioneDxfFormX",
     {converting("ButtonElaboraSHC"), converting("ButtonElaboraLAY")},
     "MemoRiepilogo"},
    {"ShowStickFormX", {scanOrder, clicking("ButtonRistampa")}},
    {"ShowLavorazioniQJFormX", {scanOrder, scanAtRemnantStation}, "MemoAttivita"},
    {"CostiCommesseFormX", {clicking("ButtonAggiorna")}},
};

/// The server stops at the first pause, and is back after the second.
TEST_F(Outage, UnderEveryWindow)
{
    std::vector<QPointer<QWidget>> opened;
    for (const Window& window : windows)
        opened.emplace_back(open(window.entryPoint));
    pause();

    // `next` walks `opened` in step with `windows`, so both must keep the same order and length.
    for (auto next = opened.begin(); const auto& [entryPoint, actions, log] : windows) {
        SCOPED_TRACE(entryPoint);
        // The pointer turns null if an action destroys its window, and the assertion below then
        // fails instead of touching a dead widget.
        const QPointer<QWidget> window = *next++;
        const auto logged = [&, log = log] { return log ? textOf(window, log) : QString(); };
        activate(window);
        for (const Action& action : actions) {
            const QString before = logged();
            action(window);
            ASSERT_TRUE(window && window->isVisible());
            // `read` empties the list of boxes, so an action is not credited with a box of the one
            // before it. The log counts only if this action changed it.
            const QString told = read().join(u'\n') + (logged() == before ? QString() : logged());
            EXPECT_THAT(told, HasText("server del database")) << "action " << &action - actions.data();
        }
        window->close();
        EXPECT_TRUE(eventually([&] { return !window; }));
        EXPECT_LE(read().size(), 2u) << "A window may say that it could not save its looks and its settings";
    }
    pause();

    QWidget* station = openStationOnNote();
    scan(station, "%TAGLIO0103");
    EXPECT_EQ(textOf(station, "MemoAttivita"), "- %TAGLIO0103: Elab. OK");
}

} // namespace
} // namespace torvi::test
