#include "query/dialogs/IBAgg.h"

#include "platform/text/Format.h"
#include "platform/ui/Actions.h"
#include "query/Questions.h"
#include "query/dialogs/TablePickers.h"

#include <QHeaderView>

namespace torvi::query {
namespace {

using Mark = MarkList::Mark;

constexpr int dialogWidth = 760;

} // namespace

TIBAggForm::TIBAggForm(QWidget* owner, Definition& definition, const TIBFQuerForm& engine,
                       const QString& company)
    : InputDialog(owner, companyCaption("Aggiungi tabella", company)), definition_(definition),
      engine_(engine), tables_(engine.joinableTables())
{
    EditNomeCampiTabPrincipale->addItems(selectableFields(definition));
    RadioModalitaJoin->setIndex(0);

    QPushButton* pick = ui::button("ButtonNomeTabella", "Tabella da aggiungere", QStyle::SP_DirOpenIcon);
    ui::onClick(pick, [this] { ButtonNomeTabellaClick(); });
    ui::onAction(EditNomeTabella, &QLineEdit::textChanged, this, [this] { EditNomeTabellaChange(); });
    ui::onEnter(EditNomeTabella, [this] { confirmTable(); });
    ui::onClick(ButtonAnnulla, [this] {
        showJoinOn({});
        EditNomeTabella->setFocus();
    });

    PanelJoin = joinPanel();
    setLayout(ui::column({ui::row({pick, EditNomeTabella}), ui::grow(PanelJoin),
                          ui::row({ui::stretch, ButtonRiporta, ButtonAnnulla,
                                   answerButton("ButtonChiudi", "Ch&iudi", ui::Answer::Cancel)})}));
    showJoinOn({});
    EditNomeTabella->setFocus();
}

QWidget* TIBAggForm::joinPanel()
{
    DBGrid1->setHeaderLabels({"NomeCampo1", "NomeCampo2"});
    DBGrid1->setRootIsDecorated(false);
    DBGrid1->header()->setSectionResizeMode(QHeaderView::Stretch);

    QPushButton* link = ui::button("ButtonAggiungiAllaTab", "Aggiungi alla tabella");
    QPushButton* clear = ui::button("ButtonAzzera", "Azzera collegamenti");
    QPushButton* all = ui::button("ButtonSelezionaTutto", "&Seleziona Tutto");
    QPushButton* none = ui::button("ButtonDeselezionaTutto", "&Deseleziona Tutto");
    ui::onClick(link, [this] { ButtonAggiungiAllaTabClick(); });
    ui::onClick(clear, [this] { ButtonAzzeraClick(); });
    ui::onClick(all, [this] { DBGrid2->changeAll(Mark::Off, Mark::On); });
    ui::onClick(none, [this] { DBGrid2->changeAll(Mark::On, Mark::Off); });

    QLayout* links = ui::column({
        ui::form({{"Campi tabella principale", EditNomeCampiTabPrincipale},
                  {"Campi tabella collegata", EditNomeCampiTabCollegata}}),
        ui::row({link, clear}),
        ui::grow(DBGrid1),
        RadioModalitaJoin,
        note(
            "Nota: nel terzo caso le condizioni prima possono filtrare vari record in tabella2, aumentando il numero buchi finale sui campi provenienti da tabella2"),
    });
    return ui::panel(
        "PanelJoin",
        ui::row(
            {ui::grow(ui::group("Impostazione Join", links), 4),
             ui::grow(ui::group("Campi da riportare:", ui::column({DBGrid2, ui::row({all, none})})), 3)}));
}

void TIBAggForm::ButtonNomeTabellaClick()
{
    EditNomeTabella->setFocus();
    if (TListTabForm picker(this, tables_); picker.showModal() == ui::Answer::Ok) {
        EditNomeTabella->setText(picker.table());
        confirmTable();
    }
}

// Refusals wait for `confirmTable`: a name half typed may be another table's.
void TIBAggForm::EditNomeTabellaChange()
{
    showJoinOn(isPresent(typedTable()) ? QString() : typedTable());
}

void TIBAggForm::confirmTable()
{
    if (EditNomeTabella->text().isEmpty())
        return ui::showMessage("Si prega di scegliere una tabella da collegare!!");
    if (typedTable().isEmpty())
        return ui::showMessage(text::format("Tabella \"%s\" non trovata", EditNomeTabella->text()));
    if (isPresent(typedTable())) {
        ui::showMessage("Tabella gia presente nella Query!");
        EditNomeTabella->clear();
    }
    EditNomeTabellaChange();
}

QString TIBAggForm::typedTable() const
{
    const QString typed = EditNomeTabella->text().trimmed();
    if (tables_.contains(typed))
        return typed;
    return tables_.contains(typed.toUpper()) ? typed.toUpper() : QString();
}

bool TIBAggForm::isPresent(const QString& table) const
{
    return std::ranges::any_of(joinsOf(definition_), [&](const Join& join) {
        return join.table == table && join.mode == JoinMode::Left;
    });
}

void TIBAggForm::showJoinOn(const QString& table)
{
    const bool chosen = !table.isEmpty();
    if (chosen && table == join_.table)
        return;
    const db::Fields fields = chosen ? engine_.fieldsOf(table) : db::Fields();
    join_ = {.table = table};
    EditNomeCampiTabCollegata->clear();
    DBGrid1->clear();
    DBGrid2->clear();
    for (const db::Field& field : fields) {
        EditNomeCampiTabCollegata->addItem(field.name);
        DBGrid2->append({field.name}, Mark::Off);
    }
    for (QWidget* control : std::initializer_list<QWidget*>{PanelJoin, ButtonRiporta, ButtonAnnulla})
        control->setVisible(chosen);
    layout()->activate();
    resize(dialogWidth, chosen ? 535 : minimumSizeHint().height());
    if (chosen)
        ui::centreOnScreen(this);
}

void TIBAggForm::ButtonAggiungiAllaTabClick()
{
    const NewJoin::Link link{EditNomeCampiTabPrincipale->currentText(),
                             EditNomeCampiTabCollegata->currentText()};
    if (link.queryField.isEmpty() || link.tableField.isEmpty() || join_.links.contains(link))
        return;
    join_.links << link;
    DBGrid1->addTopLevelItem(new QTreeWidgetItem({link.queryField, link.tableField}));
}

void TIBAggForm::ButtonAzzeraClick()
{
    if (!join_.links.isEmpty() && agrees("Azzero i collegamenti presenti?")) {
        join_.links.clear();
        DBGrid1->clear();
    }
}

bool TIBAggForm::mayClose(ui::Answer answer)
{
    if (answer != ui::Answer::Ok)
        return true;
    join_.fields = DBGrid2->marked();
    join_.mode = static_cast<JoinMode>(RadioModalitaJoin->index());
    if (join_.table.isEmpty())
        return refuse("Si prega di scegliere una tabella da collegare!!");
    if (join_.links.isEmpty())
        return refuse("Si prega di creare almeno un collegamento!!");
    if (join_.fields.isEmpty())
        return refuse("Si prega di scegliere almeno un campo da visualizzare!!");
    addJoin(definition_, join_);
    return true;
}

} // namespace torvi::query
