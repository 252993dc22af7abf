/*
 * Times how long a window takes to open in a company of 200,000 orders against the sample company,
 * and turns each ratio into a goal. A second user is pointed at an enlarged copy of the database,
 * so the same entry point opens on either company by a change of user alone. The goals share one
 * measurement: whichever is asked first runs it for the whole list, and the others look up their
 * ratio.
 */
#include "Data.h"
#include "Goal.h"
#include "platform/files/Files.h"
#include "support/Installation.h"
#include "support/Widgets.h"

namespace torvi::bench {
namespace {

struct Window {
    const char* goal;
    const char* entryPoint;
};

// Those that list nothing at opening; consolidation does not, until a line has been chosen.
constexpr Window windows[] = {
    {"OpenSettings", "ShowIniTorviRoboFormX"},     {"OpenImport", "ShowImportBolleLavoroBFormX"},
    {"OpenAcquisition", "ShowAcqFileArtOrdFormX"}, {"OpenConsolidation", "ShowConsolidaNomiFileQJFormX"},
    {"OpenConversion", "ShowConversioneDxfFormX"}, {"OpenStickers", "ShowStickFormX"},
    {"OpenStation", "ShowLavorazioniQJFormX"},
};

constexpr int sampleUser = 1, largeUser = 2;

void makeLargeCompany(const test::Installation& installation)
{
    const QString path = installation.path("dati/grande.fdb");
    // Copied before this function connects to it; the orders go into the copy, and the sample file
    // keeps its size.
    if (!TFile::Copy(installation.company().database, path))
        throw Error("The company was not copied");
    db::Connection company({path}), users(installation.users());
    repeat(
        company, 200'000,
        "insert into ORDC (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, CODICECLIENTE, SCARICATO) "
        "values (1000 + :I, 'ORDC', current_date - mod(:I, 300), :I, '%B' || :I, '0001', 0);"
        "insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, QUANTITAINCIFRE) "
        "values (1000 + :I, 1, 'ART' || mod(:I, 5000), '380', 2)");
    // The copy's rows for user 1 pass to user 2, whose archive path is then set to the copy.
    repeat(company, 1, text::format("update TABX set UTENTE = %d where UTENTE = %d", largeUser, sampleUser));
    repeat(users, 1,
           text::format("update TABVANTILE set VALORE = '%s' where UTENTE = %d and PARAMETRO = 'Archivio'",
                        path, largeUser));
}

double timeOpening(const char* entryPoint, int user)
{
    const double time = seconds([&] {
        if (!test::openEntryPoint(entryPoint, user))
            throw Error("No window opened");
    });
    test::closeOpenedWindows();
    return time;
}

/// By goal. They are measured together, since the large company takes long to make.
std::map<QString, double> measureAll()
{
    const test::Installation installation(test::Company::Sample);
    makeLargeCompany(installation);
    std::map<QString, double> ratios;
    for (const auto& [goal, entryPoint] : windows) {
        std::vector<double> large, sample;
        for (int run = 0; run < 7; ++run) {
            // The two users take turns, so a slow spell of the machine falls on both.
            sample.push_back(timeOpening(entryPoint, sampleUser));
            large.push_back(timeOpening(entryPoint, largeUser));
        }
        // The quickest of seven runs is the least disturbed one: 0.30 s over 0.20 s gives 1.5.
        ratios[goal] = std::ranges::min(large) / std::ranges::min(sample);
    }
    return ratios;
}

const std::vector<Goal> goals = [] {
    std::vector<Goal> all;
    for (const Window& window : windows) {
        all.emplace_back(window.goal,
                         "from entry point to shown window among 200,000 orders / on the sample company", 1.5,
                         [&window] {
                             // One lambda expression has one static, shared by the goals made in
                             // this loop, so measureAll runs once.
                             static const auto ratios = measureAll();
                             return ratios.at(window.goal);
                         });
    }
    return all;
}();

} // namespace
} // namespace torvi::bench
