#include "Scene.h"

#include <QElapsedTimer>
#include <QPointer>

#include <iostream>

namespace torvi::test {
namespace {

class Leather : public Scene {
protected:
    static QStringList listed(const char* variable) { return qEnvironmentVariable(variable).split(u' '); }

    /// With PAUSES set, each report is followed by a pause.
    static void report(const QString& code, const QStringList& messages)
    {
        std::cout << ("- " + code + ": " + messages.join(" / ")).toStdString() << std::endl;
        if (qEnvironmentVariableIsSet("PAUSES"))
            pause();
    }
};

/// At the remnant station, in single-hide mode: each hide of HIDES, of the work order WORKORDER, on a note
/// of its own. With TIMED set, each report is followed by "= " and the milliseconds of the hide's scan.
TEST_F(Leather, UnloadsEachHideAlone)
{
    onNextDialog([this](QWidget* remnants) {
        click(remnants, "CheckPelleSingola");
        scan(remnants, qEnvironmentVariable("WORKORDER"));
        pause();
        for (const QString& hide : listed("HIDES")) {
            willType("1,5");
            QElapsedTimer scanning;
            scanning.start();
            scan(remnants, hide);
            const qint64 took = scanning.elapsed();
            report(hide, read());
            if (qEnvironmentVariableIsSet("TIMED"))
                std::cout << "= " << took << std::endl;
        }
        click(remnants, "ButtonChiudi");
    });
    click(open("ShowLavorazioniQJFormX"), "ButtonAcqResPellli");
}

/// Each hide of HIDES, of the work order WORKORDER, at a remnant station of its own, each followed by a
/// pause. Then the first station closes, and the scene pauses again.
TEST_F(Leather, UnloadsEachHideAtAStationOfItsOwn)
{
    std::vector<QPointer<QWidget>> stations;
    for (const QString& hide : listed("HIDES")) {
        onNextDialog([&](QWidget* remnants) {
            click(remnants, "CheckPelleSingola");
            scan(remnants, qEnvironmentVariable("WORKORDER"));
            willType("1,5");
            scan(remnants, hide);
            report(hide, read());
            click(remnants, "ButtonChiudi");
        });
        stations.emplace_back(open("ShowLavorazioniQJFormX"));
        click(stations.back(), "ButtonAcqResPellli");
        pause();
    }
    stations.front()->close();
    EXPECT_TRUE(eventually([&] { return !stations.front(); }));
    pause();
}

/// The first hide of HIDES, of the work order WORKORDER, at a remnant station whose connection is ended
/// meanwhile; then the second at the same station, which says so at once. The station closes, and after a
/// pause the second hide is unloaded again at a new station.
TEST_F(Leather, UnloadsAgainAfterItsConnectionEnds)
{
    const QStringList hides = listed("HIDES");
    const auto unloading = [&](bool again) {
        return [&, again](QWidget* remnants) {
            click(remnants, "CheckPelleSingola");
            scan(remnants, qEnvironmentVariable("WORKORDER"));
            if (!again) {
                pause();
                willType("1,5");
                scan(remnants, hides.at(0));
                report(hides.at(0), read());
            }
            QElapsedTimer told;
            told.start();
            willType("1,5");
            scan(remnants, hides.at(1));
            report(hides.at(1), read());
            std::cout << "Told in " << told.elapsed() << " ms" << std::endl;
            click(remnants, "ButtonChiudi");
        };
    };
    QPointer<QWidget> first = open("ShowLavorazioniQJFormX");
    onNextDialog(unloading(false));
    click(first, "ButtonAcqResPellli");
    first->close();
    EXPECT_TRUE(eventually([&] { return !first; }));
    std::cout << "Closed, saying: " << read().join(" / ").toStdString() << std::endl;
    pause();

    onNextDialog(unloading(true));
    click(open("ShowLavorazioniQJFormX"), "ButtonAcqResPellli");
}

/// At the remnant station: the hides of HIDES, all those of the work order WORKORDER, on one note.
TEST_F(Leather, UnloadsTheHidesOnOneNote)
{
    onNextDialog([this](QWidget* remnants) {
        scan(remnants, qEnvironmentVariable("WORKORDER"));
        pause();
        for (const QString& hide : listed("HIDES")) {
            willType("1,5");
            scan(remnants, hide);
        }
        report(qEnvironmentVariable("WORKORDER"), read());
        click(remnants, "ButtonChiudi");
    });
    click(open("ShowLavorazioniQJFormX"), "ButtonAcqResPellli");
}

/// A return note for each work order of BARCODES.
TEST_F(Leather, ReturnsEachWorkOrder)
{
    QWidget* station = open("ShowLavorazioniQJFormX");
    pause();
    for (const QString& barcode : listed("BARCODES")) {
        willType(barcode);
        report(barcode, run(station, "ButtonGeneraDDTResoPelli"));
    }
}

} // namespace
} // namespace torvi::test
