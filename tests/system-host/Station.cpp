#include "Scene.h"

#include <iostream>

namespace torvi::test {
namespace {

using Station = Scene;

/// Scans the codes of BARCODES into the open note, and prints the activity log.
TEST_F(Station, Scans)
{
    QWidget* station = openStationOnNote();
    pause();
    for (const QString& barcode : qEnvironmentVariable("BARCODES").split(u' '))
        scan(station, barcode);
    std::cout << textOf(station, "MemoAttivita") << std::endl;
}

} // namespace
} // namespace torvi::test
