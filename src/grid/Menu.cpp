/*
 * Builds the popup menu, decides which items apply, and carries out some of them. The same actions
 * serve mouse and keyboard: the menu refreshes them when it is about to show, while a key press
 * refreshes them itself before triggering. A disabled action ignores its trigger, so a key has no
 * effect where its item is grey.
 */
#include "grid/QZVGrid.h"

#include "grid/print/StQZVGrid.h"
#include "grid/sources/QuerySource.h"
#include "platform/ui/Actions.h"

#include <QKeyEvent>
#include <QMenu>

namespace torvi {

void TQZVGrid::buildMenu()
{
    const auto item = [this](const QString& caption, const QKeySequence& key, void (TQZVGrid::*handler)()) {
        auto* action = new QAction(caption, this);
        // The key is only shown here: `keyPressEvent` answers it, once it has seen that the item applies.
        action->setShortcut(key);
        action->setShortcutContext(Qt::WidgetShortcut);
        action->setShortcutVisibleInContextMenu(true);
        if (handler)
            ui::onTrigger(action, [this, handler] { (this->*handler)(); });
        return action;
    };
    items_ = {.search = item("Ricerca su campo Corrente", Qt::Key_F5, &TQZVGrid::searchColumn),
              .cancel = item("Annulla ricerca", Qt::Key_F6, &TQZVGrid::cancelSearch),
              .byKey = item("Ricerca su chiave ", Qt::Key_F7, nullptr),
              .query = item("Query", Qt::Key_F8, &TQZVGrid::openQueryTool),
              .halve = item("Dimezza larghezza colonna", Qt::Key_F9, &TQZVGrid::halveColumn),
              .customise = item("Personalizza Griglia", {}, &TQZVGrid::customise),
              .print = item("Stampa", {}, &TQZVGrid::print)};
    // The item has no handler, so it stays hidden. `keyPressEvent` does not list it either, and F7
    // goes on to the base class.
    items_.byKey->setVisible(false);
    setPopupMenu(new QMenu(this));
}

void TQZVGrid::setPopupMenu(QMenu* menu)
{
    menu_ = menu;
    // A window's menu with items of its own gets a separator first; the empty one from `buildMenu`
    // does not.
    if (!menu->isEmpty())
        menu->addSeparator();
    menu->addActions({items_.search, items_.cancel, items_.byKey, items_.query, items_.halve,
                      items_.customise, items_.print});
    connect(menu, &QMenu::aboutToShow, this, &TQZVGrid::enableItems);
}

void TQZVGrid::enableItems()
{
    const bool open = isShowing();
    // Not tied to an open source, because `searchColumn` checks that itself. `cancel` is not
    // touched here for the same reason: `cancelSearch` has its own checks.
    items_.search->setEnabled(AbilitaRicercaCampo);
    items_.query->setEnabled(open && source_->canBeQueried());
    items_.halve->setEnabled(open);
    items_.customise->setEnabled(open);
    items_.print->setVisible(kind_ == grid::SourceKind::Query);
    items_.print->setEnabled(open && !TabellaPrincipale.isEmpty());
}

void TQZVGrid::openQueryTool()
{
    source_->openQueryTool({.DirectoryBin = DirectoryBin,
                            .DirectoryDiLavoro = DirectoryDiLavoro,
                            .DittaCorrente = DittaCorrente,
                            .FileIni = FileIni});
}

void TQZVGrid::halveColumn()
{
    // A field that the dataset lacks gives a negative index, and nothing changes. The division
    // drops the half pixel: 75 becomes 37.
    if (const int column = db::indexOf(dataset()->fields(), selectedField()); column >= 0)
        setColumnWidth(column, columnWidth(column) / 2);
}

void TQZVGrid::print()
{
    // The form needs a statement to print from, and only a query source has one.
    if (!querySource())
        return ui::warn("Funzionalità non disponibile per questo tipo di vista");
    SalvaAspettoGriglia();
    TStQZVGridForm(this, {.user = Utente,
                          .table = TabellaPrincipale,
                          .sql = querySource()->statement(),
                          .binFolder = DirectoryBin,
                          .look = look()})
        .showModal();
}

void TQZVGrid::keyPressEvent(QKeyEvent* event)
{
    for (QAction* action : {items_.search, items_.cancel, items_.query, items_.halve}) {
        if (action->shortcut() == QKeySequence(event->keyCombination())) {
            enableItems();
            // The key ends here even when its item is disabled; the base class does not get to see
            // it.
            return action->trigger();
        }
    }
    LookView::keyPressEvent(event);
}

void TQZVGrid::contextMenuEvent(QContextMenuEvent* event)
{
    menu_->popup(event->globalPos());
}

} // namespace torvi
