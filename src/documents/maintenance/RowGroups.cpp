/*
 * Checks the group heads of a delivery note and repairs them. Misuses of the column CAPOGRUPPO are
 * looked for first, and one is enough to stop. Then a single query sums up each group, `repairFor`
 * picks the repair from those figures and `apply` carries it out. Everything runs on the session's
 * transaction, and the repairs are committed together at the end.
 */
#include "documents/maintenance/RowGroups.h"

#include "platform/text/Format.h"
#include "platform/ui/Messages.h"

namespace torvi::documents {
namespace {

// The condition is a piece of SQL that is appended to the search for a note's rows; finding one
// such row is enough to show the message.
struct Misuse {
    const char* condition;
    const char* message;
};

// The order matters: the second condition looks for heads by the value 1, once larger values have
// been ruled out. A null CAPOGRUPPO meets neither condition.
constexpr Misuse misuses[] = {
    {"abs(CAPOGRUPPO) > 1",
     "Attenzione: la colonna Capogruppo, se valorizzata, ammette solo il valore \"1\""},
    {"CAPOGRUPPO = 1 and GRUPPO is null",
     "Attenzione: la colonna Capogruppo va valorizzata solo nei gruppi"}};

/// The texts of one kind of repair; each takes the group's number.
struct Repair {
    const char* warning; ///< With the next, only for a group whose heads must be cleared first.
    const char* clearingFailed;
    const char* noDescribedRow;
    const char* assigningFailed;
};

// Without a warning `apply` skips the clearing, as there is no head to clear.
constexpr Repair noHead = {nullptr, nullptr,
                           "Attenzione: il gruppo %d non ha un capo e non ha righe con descrizione",
                           "Errore interno durante l'assegnazione del capo nel gruppo %d:"};
constexpr Repair blankHead = {
    "Attenzione: il gruppo %d ha la riga capo che è senza descrizione.\rVerrà annullato e ne verrà assegnato uno automaticamente",
    "Errore interno durante l'annullamento del capo nel gruppo %d:",
    "Attenzione: il gruppo %d non ha righe con descrizione",
    "Errore interno durante l'assegnazione del capo al gruppo %d:"};
// Borrows two texts from `blankHead`, which must therefore be defined before it.
constexpr Repair manyHeads = {
    "Attenzione: nel gruppo %d sono presenti più capi.\rVerranno annullati e ne verrà assegnato uno automaticamente",
    "Errore interno durante l'annullamento dei capi nel gruppo %d:", blankHead.noDescribedRow,
    blankHead.assigningFailed};

// Null means that the group is in order. Two heads give `manyHeads` whether described or not; one
// head gives `blankHead` only if it lacks a description.
const Repair* repairFor(const db::Record& group)
{
    const int heads = group.integer("HEADS");
    if (heads == 0)
        return &noHead;
    if (heads > 1)
        return &manyHeads;
    return heads == 1 && group.integer("DESCRIBED_HEADS") == 0 ? &blankHead : nullptr;
}

// Clears the old heads if the repair asks for it, then appoints `newHead`. The clearing comes
// first, or the group would end up with the old head and the new one. A null `newHead` means that
// no row has a description: the old heads are cleared all the same, and the result is false.
bool apply(const Repair& repair, db::Transaction& transaction, int noteId, int group,
           const db::Value& newHead)
{
    const auto update = [&](const char* statement, const char* failure) {
        try {
            transaction.execute(statement, {{"id", noteId}, {"group", group}, {"row", newHead}});
            return true;
        } catch (const db::DatabaseError& error) {
            ui::showError(text::format(failure, group) + messageOf(error));
            return false;
        }
    };
    if (repair.warning) {
        ui::warn(text::format(repair.warning, group));
        if (!update("update RIGHEDDT set CAPOGRUPPO = null where CODICEDOCUMENTO = :id and GRUPPO = :group",
                    repair.clearingFailed))
            return false;
    }
    if (newHead.isNull()) {
        ui::showError(text::format(repair.noDescribedRow, group));
        return false;
    }
    return update("update RIGHEDDT set CAPOGRUPPO = 1 where CODICEDOCUMENTO = :id and NRIGA = :row",
                  repair.assigningFailed);
}

} // namespace

bool checkRowGroups(SessionCell session, int noteId)
{
    db::Transaction& transaction = session->IBTransaction1;
    for (const auto& [condition, message] : misuses) {
        if (transaction.first(QString("select 1 from RIGHEDDT where CODICEDOCUMENTO = :id and ") + condition,
                              {{"id", noteId}})) {
            transaction.rollbackRetaining();
            ui::showError(message);
            return false;
        }
    }

    // HEADS is a sum, and works as a count because a head has the value 1. FIRST_DESCRIBED is the
    // lowest described row number, as min ignores nulls. Take a group whose row 4 is a head
    // without description, and rows 5 and 6 are described: HEADS is 1, DESCRIBED_HEADS 0 and
    // FIRST_DESCRIBED 5, so row 4 is cleared and row 5 becomes the head.
    const auto groups = transaction.all(
        R"(select GRUPPO, sum(CAPOGRUPPO) as HEADS,
                  sum(iif(CAPOGRUPPO = 1 and DESCRIZIONE <> '', 1, 0)) as DESCRIBED_HEADS,
                  min(iif(DESCRIZIONE <> '', NRIGA, null)) as FIRST_DESCRIBED
           from RIGHEDDT where CODICEDOCUMENTO = :id and GRUPPO is not null
           group by GRUPPO order by GRUPPO)",
        {{"id", noteId}});
    bool sound = true;
    for (const db::Row& group : groups) {
        // The operator `&=` does not short-circuit, and `apply` is called for each group that
        // needs it, even after an earlier one has failed.
        if (const Repair* repair = repairFor(group))
            sound &=
                apply(*repair, transaction, noteId, group.integer("GRUPPO"), group.value("FIRST_DESCRIBED"));
    }
    // Commits even when a repair has failed, so that those which succeeded in other groups are
    // kept.
    if (!groups.empty())
        transaction.commitRetaining();
    return sound;
}

} // namespace torvi::documents
