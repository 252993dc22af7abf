#pragma once

#include "grid/print/PrintProject.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/RadioGroup.h"

#include <QDateTime>

namespace torvi {

/// Has the print library print a grid's rows, from a project that exists only for the call.
struct TQZVGridStampa {
    enum class Mode { Preview, Edit };

    /// Nothing happens when the library is missing, and its failure is shown. Throws when the project cannot
    /// be written.
    void print(const grid::PrintOptions& options, Mode mode) const;
    QString projectPath() const;
    QString title() const { return "Stampa " + table; }

    int user = 0;
    QString table;
    QString sql;
    QString binFolder;
    grid::Look look;
    QString fileName = "StQZVGrid_" + QDateTime::currentDateTime().toString("yyyyMMddhhmmsszzz") + ".LST";
};

/// The options of a grid's print. It stays open, to print again with others.
class TStQZVGridForm : public ui::Dialog {
public:
    TStQZVGridForm(QWidget* owner, const TQZVGridStampa& job);

private:
    QWidget* headingGroup();
    QWidget* optionsGroup();
    grid::PrintOptions options() const;

    QLineEdit* EditIntestazione1 = ui::named<QLineEdit>("EditIntestazione1");
    QLineEdit* EditIntestazione2 = ui::named<QLineEdit>("EditIntestazione2");
    ui::RadioGroup* RadioAllineaIntestazione =
        new ui::RadioGroup("RadioAllineaIntestazione", "Allineamento", {"A sinistra", "Centrale"});
    ui::RadioGroup* RadioOrientamentoPagina =
        new ui::RadioGroup("RadioOrientamentoPagina", "Orientamento pagina", {"Verticale", "Orizzontale"}, 2);
    QCheckBox* CheckNumeraPagine = ui::named<QCheckBox>("CheckNumeraPagine", "Esponi numerazione pagine");
    QCheckBox* CheckTroncaTesti =
        ui::named<QCheckBox>("CheckTroncaTesti", "Tronca testi che eccedono i bordi in griglia");
    QCheckBox* CheckForzaUltimaColonna =
        ui::named<QCheckBox>("CheckForzaUltimaColonna", "Forza esposizione ultima colonna");
    ui::RadioGroup* RadioDimensioneFont =
        new ui::RadioGroup("RadioDimensioneFont", "Dimensione font dati",
                           {"Mini (Arial 6)", "Piccola (Arial 8)", "Media (Arial 10)", "Grande (Arial 12)"});
};

} // namespace torvi
