#include "Scene.h"

#include <iostream>

namespace torvi::test {
namespace {

class Station : public Scene {
protected:
    /// Scans the codes of BARCODES, and prints the activity log.
    static void scanEach(QWidget* station)
    {
        for (const QString& barcode : qEnvironmentVariable("BARCODES").split(u' '))
            scan(station, barcode);
        std::cout << textOf(station, "MemoAttivita") << std::endl;
    }
};

/// Into the open note, which commits and delivers each order.
TEST_F(Station, Scans)
{
    QWidget* station = openStationOnNote();
    pause();
    scanEach(station);
}

/// With no note chosen, which only commits each order.
TEST_F(Station, Commits)
{
    scanEach(open("ShowLavorazioniQJFormX"));
}

} // namespace
} // namespace torvi::test
