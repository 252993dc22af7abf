#include "Scene.h"

#include <iostream>

namespace torvi::test {
namespace {

using Costs = Scene;

/// One press of "Aggiorna consolidamenti tempi e costi" at 36 an hour, after a pause. Prints each box, and
/// then the summary.
TEST_F(Costs, Recalculates)
{
    QWidget* window = open("CostiCommesseFormX");
    type(window, "EditCostoOrario", "36");
    pause();
    for (const QString& box : run(window, "ButtonAggiorna"))
        std::cout << "Box: " << QString(box).replace(u'\n', u' ').toStdString() << '\n';
    std::cout << textOf(window, "MemoRiepilogo").toStdString() << std::endl;
}

} // namespace
} // namespace torvi::test
