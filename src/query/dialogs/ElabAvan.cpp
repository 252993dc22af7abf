#include "query/dialogs/ElabAvan.h"

#include "platform/ui/Actions.h"
#include "query/definition/SideBySide.h"

namespace torvi::query {

TElabAvanForm::TElabAvanForm(QWidget* owner, const Definition& definition, int level, const QString& company)
    : InputDialog(owner, companyCaption("Elaborazioni avanzate", company))
{
    using enum AdvancedCommand;
    const bool locked = isLocked(definition);
    const bool chained = isChained(definition);
    const bool sideBySide = isSideBySide(definition);

    QLayout* structure = ui::column({
        commandButton("ButtonCampiVisibili", "&Campi visibili", CampiVisibili,
                      {{locked, "Attenzione: operazione non possibile, la Query è bloccata!"},
                       {chained, "Attenzione: operazione non possibile, la Query è successiva!"}}),
        commandButton("ButtonBloccaQuery", "&Blocca Query", BloccaQuery,
                      {{sideBySide, "Attenzione: operazione non possibile, la Query è affiancata!"}}),
    });
    QLayout* parts = ui::column({
        commandButton("ButtonQueryAffiancata", "Affiancamento tramite UNION", QueryAffiancata,
                      {{!locked, "Attenzione: operazione non possibile, la Query deve essere bloccata!"}}),
        commandButton(
            "ButtonTogliQueryAffiancata", "&Togli query affiancata", TogliQueryAffiancata,
            {{!sideBySide,
              "Attenzione: operazione non possibile, la Query deve avere almeno un affiancamento!"}}),
    });
    QLayout* chain = ui::column({
        commandButton("ButtonPassaPrecedente", "Passa a query &precedente", PassaPrecedente,
                      {{!chained, "Attenzione: operazione non possibile, la Query non è successiva!"},
                       {level == 0, "Attenzione: operazione non possibile, nessuna query precedente!"}}),
        commandButton("ButtonPassaSuccessiva", "Passa a query &successiva", PassaSuccessiva, {}),
        commandButton("ButtonEliminaSuccessiva", "&Elimina query successiva", EliminaSuccessiva,
                      {{!chained, "Attenzione: operazione non possibile, nessuna query successiva presente!"},
                       {level == 0, "Attenzione: operazione non possibile, query iniziale!"},
                       {locked, "Attenzione: operazione non possibile, query bloccata!"}}),
    });
    setLayout(
        ui::column({ui::group("Struttura", structure), ui::group("Query affiancate", parts),
                    ui::group("Query successive", chain),
                    ui::row({ui::stretch, answerButton("ButtonChiudi", "Ch&iudi", ui::Answer::Cancel)})}));
    setMinimumWidth(420);
}

QPushButton* TElabAvanForm::commandButton(const QString& name, const QString& caption,
                                          AdvancedCommand command, std::vector<Refusal> refusals)
{
    QPushButton* button = ui::button(name, caption);
    ui::onClick(button, [this, command, refusals] {
        if (const auto refusal = std::ranges::find(refusals, true, &Refusal::applies);
            refusal != refusals.end())
            return ui::showMessage(refusal->message);
        command_ = command;
        accept();
    });
    return button;
}

} // namespace torvi::query
