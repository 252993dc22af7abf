#include "Scene.h"

#include <QElapsedTimer>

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
