// A stand-in for the management program that hosts the library: torvi-host [user number]

#include "platform/process/Companion.h"
#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Messages.h"
#include "session/TabX.h"

#include <QApplication>
#include <QSpinBox>

using namespace torvi;

namespace {

// One button of the launcher: `entryPoint` serves as the symbol to look up, the FUNZIONE value and
// the button's object name, `caption` as its text.
struct Feature {
    const char* entryPoint;
    const char* caption;
};

// In the order of a working day.
constexpr Feature features[] = {
    {"ShowImportBolleLavoroBFormX", "Import bolle lavoro"},
    {"ShowAcqFileArtOrdFormX", "Acquisizione file articoli"},
    {"ShowMappaFileDxfFormX", "Mappatura file DXF"},
    {"ShowConsolidaNomiFileQJFormX", "Consolidamento nomi file"},
    {"ShowConversioneDxfFormX", "Conversione DXF"},
    {"ShowStickFormX", "Stampa stick"},
    {"ShowLavorazioniQJFormX", "Lavorazioni"},
    {"CostiCommesseFormX", "Costi commesse"},
    {"ShowIniTorviRoboFormX", "Inizializzazione automazioni"},
};

/// Adds the row in which the library will write the window's handle, and returns its key.
int registerWindow(db::Transaction& users, int user, const Feature& feature)
{
    // The insert generates the key and returns it in the same statement, so no second query has to
    // find the new row.
    const int key =
        users
            .scalar("insert into TORVILOGFUNZ (IDFINESTRA, UTENTE, FUNZIONE) "
                    "values (gen_id(IDFINESTRACOUNTER, 1), :user, :entryPoint) returning IDFINESTRA",
                    {{"user", user}, {"entryPoint", feature.entryPoint}})
            .integer();
    // An uncommitted row is invisible to other transactions, so the commit comes before the key is
    // handed on.
    users.commit();
    return key;
}

void open(const Feature& feature, int user, db::Transaction& users)
{
    const process::Companion library("TorviRobo");
    auto* entryPoint = library.function<std::int32_t(std::int32_t, std::int32_t)>(feature.entryPoint);
    // The lookup precedes the registration, so an unknown name throws without leaving a row
    // behind.
    if (!entryPoint)
        throw Error(text::format("Funzione %s non trovata in libTorviRobo.so", feature.entryPoint));
    entryPoint(user, registerWindow(users, user, feature));
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    ui::translateStandardTexts();

    // The session is built inside `guarded`, hence the optional. Declared after the application
    // and before the window, it is destroyed between the two.
    std::optional<TTabXForm> session;
    if (!ui::guarded([&] { session.emplace(); }) || !session->IBDatabaseUser.isOpen())
        return EXIT_FAILURE;

    QWidget window;
    auto* user = ui::named<QSpinBox>("SpinUtente");
    user->setRange(1, INT16_MAX);
    // Text that is no number converts to 0, which the range set above lifts to 1; 40000 becomes
    // 32767.
    user->setValue(application.arguments().value(1, "1").toInt());
    QVBoxLayout* layout = ui::column({ui::form({{"Utente:", user}})});
    for (const Feature& feature : features) {
        QPushButton* button = ui::button(feature.entryPoint, feature.caption);
        button->setMinimumSize(280, 36);
        // The captured reference points into the static `features` array and so outlives the loop.
        // The user number is read at the click, not when the button is made.
        ui::onClick(button, [&] { open(feature, user->value(), session->TransazioneUser); });
        layout->addWidget(button);
    }
    window.setLayout(layout);
    window.setWindowTitle("TorviRobo");
    ui::loadIcon(&window, "Grafica/TORVIROBO.ICO");
    window.show();
    return application.exec();
}
