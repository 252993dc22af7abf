#include "automation/mapping/dialogs/ArtNoOrd.h"

#include "platform/ui/Actions.h"

namespace torvi {
namespace {

using Choice = TMappaFileDxfArtNoOrdForm::Choice;

constexpr struct {
    Choice choice;
    const char *name, *caption, *help;
} offers[] = {
    {Choice::Skip, "ButtonSalta", "Salta",
     "L'articolo viene saltato per passare al successivo.\r\nVerrà riproposto alla prossima elaborazione"},
    {Choice::Move, "ButtonSposta", "Sposta",
     "Sposta l'articolo nella cartella articoli senza commesse.\r\nIn caso di necessità si potrà ripescare manualmente"},
    {Choice::Stop, "ButtonChiudi", "Chiudi", "Termina qui la elaborazione senza fare nulla in piu´"},
};

} // namespace

TMappaFileDxfArtNoOrdForm::TMappaFileDxfArtNoOrdForm(QWidget* owner, const QString& fileName,
                                                     const QString& reason)
    : ui::Dialog(owner, fileName)
{
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    QLabel* text = ui::label("LabelText", ui::displayed(reason));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    text->setMinimumHeight(48);
    ui::setBold(text);

    auto* rows = new QGridLayout;
    rows->setSpacing(12);
    for (int row = 0; const auto& offer : offers) {
        QPushButton* button = ui::button(offer.name, offer.caption);
        button->setAutoDefault(true); // Enter presses the choice that has the focus
        button->setDefault(offer.choice == Choice::Skip);
        ui::onClick(button, [this, choice = offer.choice] {
            Scelta = choice;
            accept();
        });
        QLabel* help = ui::caption(ui::displayed(offer.help));
        help->setStyleSheet("color: teal");
        rows->addWidget(button, row, 0);
        rows->addWidget(help, row++, 1);
    }
    setLayout(ui::column({ui::grow(text), rows}));
}

bool TMappaFileDxfArtNoOrdForm::mayClose(ui::Answer)
{
    if (Scelta == Choice::None)
        ui::warn("E' necessario effettuare una scelta per chiudere questa finestra");
    return Scelta != Choice::None;
}

} // namespace torvi
