/*
 * Decides which edit gets the focus next, from sequences stored in the database. `loadFocusLists`
 * reads the pairs of fields for a kind of line; `moveFocus` finds the current edit's field, looks
 * up its destination and focuses the first edit that shows it. Edits are matched to fields through
 * the container's mappers, at each call.
 */
#include "documents/entry/FocusSequence.h"

#include <QAbstractItemModel>
#include <QDataWidgetMapper>
#include <QLineEdit>

namespace torvi::documents {
namespace {

struct DataEdit {
    QLineEdit* edit;
    QString field;

    // Visibility is asked relative to the window, so an edit counts even while the window itself
    // is not shown yet, but not when it or a parent inside the window is hidden.
    bool takesFocus() const
    {
        return (edit->focusPolicy() & Qt::TabFocus) && edit->isVisibleTo(edit->window()) && edit->isEnabled();
    }
};

std::vector<DataEdit> dataEditsInTabOrder(QWidget& container)
{
    const auto mappers = container.findChildren<QDataWidgetMapper*>();
    QWidget* const start = container.window();
    std::vector<DataEdit> edits;
    // The focus chain is a ring, so the walk ends on coming back to the window. It passes every
    // widget of the window; the container's mappers pick out the ones that count.
    for (QWidget* each = start->nextInFocusChain(); each != start; each = each->nextInFocusChain()) {
        auto* edit = qobject_cast<QLineEdit*>(each);
        for (const QDataWidgetMapper* mapper : mappers) {
            // `mappedSection` gives -1 for an edit the mapper does not know, and other widgets get
            // -1 here too. The field name is the header of the mapped column.
            if (const int column = edit ? mapper->mappedSection(edit) : -1; column >= 0)
                edits.push_back({edit, mapper->model()->headerData(column, Qt::Horizontal).toString()});
        }
    }
    return edits;
}

// Without a field, any edit that can take the focus will do. Several edits may show one field; the
// first usable one in tab order wins.
bool focusFirstOf(const std::vector<DataEdit>& edits, const std::optional<QString>& field)
{
    const auto found = std::ranges::find_if(
        edits, [&](const DataEdit& each) { return each.takesFocus() && (!field || each.field == *field); });
    if (found != edits.end())
        found->edit->setFocus();
    return found != edits.end();
}

} // namespace

FocusLists loadFocusLists(SessionCell session, const QString& lineType, FocusLists lists)
{
    for (const db::Record& row : session->IBTransaction1.select(
             "select CAMPOORIGINE, CAMPODESTINAZIONE, DECODIFICAARTICOLO, NUOVORECORD, ABILITAECC "
             "from SEQINVIO where TIPOLINEA = :type order by CAMPOORIGINE",
             {{"type", lineType}})) {
        const QString origin = row.text("CAMPOORIGINE");
        // Both lists grow together on every row; skipping one of them would shift all later pairs.
        // The other three lists hold only the origins flagged with 1.
        lists.origins << origin;
        lists.destinations << row.text("CAMPODESTINAZIONE");
        if (row.integer("DECODIFICAARTICOLO") == 1)
            lists.decoding << origin;
        if (row.integer("NUOVORECORD") == 1)
            lists.newRecord << origin;
        if (row.integer("ABILITAECC") == 1)
            lists.exceptions << origin;
    }
    return lists;
}

bool moveFocus(QWidget& container, const QString& controlName, bool first, const FocusLists& lists)
{
    const std::vector<DataEdit> edits = dataEditsInTabOrder(container);
    if (first) {
        focusFirstOf(edits, std::nullopt);
        return true;
    }
    const auto current =
        std::ranges::find(edits, controlName, [](const DataEdit& each) { return each.edit->objectName(); });
    // With origins A, B and destinations B, C, an edit showing A is at position 0 and leads to B.
    // An unknown edit, or a field that is no origin, gives -1 and leaves the focus alone.
    const qsizetype step = current == edits.end() ? -1 : lists.origins.indexOf(current->field);
    return step >= 0 && focusFirstOf(edits, lists.destinations.value(step));
}

} // namespace torvi::documents
