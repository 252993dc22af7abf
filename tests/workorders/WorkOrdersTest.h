#pragma once

#include "support/CompanyTest.h"
#include "support/Widgets.h"

namespace torvi::test {

/// The sample company, whose file brings work orders %BL00001001 to %BL00001004 and four hides: PL000001
/// (2,4), PL000002 (1,95), PL000003 (3,1) and the lining PL000004 (5), which is not leather.
class WorkOrdersTest : public SampleCompanyTest {
protected:
    QWidget* openImport() { return openEntryPoint("ShowImportBolleLavoroBFormX"); }
    QWidget* openStation() { return openEntryPoint("ShowLavorazioniQJFormX"); }

    /// Returns the lines of the log.
    QStringList runImport(QWidget* window)
    {
        click(window, "ButtonAcquisisci");
        return textOf(window, "MemoLog").split(u'\n');
    }

    void selectFirstNote(QWidget* station)
    {
        onNextDialog([](QWidget* search) { click(search, "ButtonOk"); });
        click(station, "ButtonSelezionaDDT");
    }

    void atRemnantStation(QWidget* station, const std::function<void(QWidget*)>& steps)
    {
        onNextDialog([steps](QWidget* remnants) {
            steps(remnants);
            click(remnants, "ButtonChiudi");
        });
        click(station, "ButtonAcqResPellli");
    }

    void giveResidual(QWidget* remnants, const QString& serial, const QString& residual)
    {
        user.willType(residual);
        scan(remnants, serial);
    }

    void issueReturn(QWidget* station, const QString& code)
    {
        user.willType(code);
        click(station, "ButtonGeneraDDTResoPelli");
    }

    QStringList rowsOnLine(const QString& line, const QString& columns)
    {
        return rows("select " + columns +
                        " from DDT D left join RIGHEDDT R on R.CODICEDOCUMENTO = D.ID "
                        "where D.LINEA = :line order by D.ID, R.NRIGA",
                    {{"line", line}});
    }
};

} // namespace torvi::test
