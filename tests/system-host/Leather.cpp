#include "Scene.h"

#include <iostream>

namespace torvi::test {
namespace {

using Leather = Scene;

QStringList listed(const char* variable)
{
    return qEnvironmentVariable(variable).split(u' ');
}

void report(const QString& code, const QStringList& messages)
{
    std::cout << ("- " + code + ": " + messages.join(" / ")).toStdString() << std::endl;
}

/// At the remnant station, in single-hide mode: each hide of HIDES, of the work order WORKORDER, on a note
/// of its own.
TEST_F(Leather, UnloadsEachHideAlone)
{
    onNextDialog([this](QWidget* remnants) {
        click(remnants, "CheckPelleSingola");
        scan(remnants, qEnvironmentVariable("WORKORDER"));
        pause();
        for (const QString& hide : listed("HIDES")) {
            willType("1,5");
            scan(remnants, hide);
            report(hide, read());
        }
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
