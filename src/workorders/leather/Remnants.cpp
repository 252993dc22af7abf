/*
 * Keeps the residuals typed for one incoming note and turns them into rows of an unload note, each
 * for the quantity consumed. Both kinds of unload follow one order: claim the hides, write the
 * note, hold its posting, commit, and only then take the stock out. If that last step fails the
 * note stands, and `unloadLeftOver` completes it later. Notes are written on the session's
 * transaction, but what counts as unloaded is read in a new one; `unloaded_` is a copy of that
 * answer and has to be refreshed before a decision rests on it.
 */
#include "workorders/leather/Remnants.h"

#include "documents/headers/NumberClaim.h"
#include "platform/firebird/Columns.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Numbers.h"
#include "session/locks/Lease.h"
#include "workorders/StockCompanion.h"
#include "workorders/leather/Hides.h"
#include "workorders/leather/LeatherNote.h"

#include <QScopeGuard>

namespace torvi {
namespace {

constexpr char hideColumns[] =
    "R.SERIALE, R.CODICEARTICOLO, R.ESTENSIONECODICE, R.DESCRIZIONE, R.UDM, R.QUANTITAINCIFRE";
/// Enough to keep every typed decimal, and to drop the noise of a binary subtraction.
constexpr int quantityDecimals = 8;

/// No more can be left of a hide than it had: the unload would be negative, and the return note would send
/// back leather that the customer never sent.
TPelliRecord withResidual(const db::Record& hide, double residual)
{
    if (const auto beyond = leather::residualBeyondHide(hide, residual))
        throw Error(*beyond);
    // Of a hide of 3,2 with 0,7 left, 2,5 is consumed: that becomes the quantity of the unload
    // row, and the 0,7 goes into its note.
    return {.serial = hide.text("SERIALE"),
            .residual = residual,
            .consumed = Arrotonda(quantityDecimals, hide.number("QUANTITAINCIFRE") - residual),
            .code = hide.text("CODICEARTICOLO"),
            .extension = hide.text("ESTENSIONECODICE"),
            .unit = hide.text("UDM"),
            .description = hide.text("DESCRIZIONE")};
}

leather::NoteRow unloadRow(const TPelliRecord& hide)
{
    return {.code = hide.code,
            .extension = hide.extension,
            .description = hide.description,
            .unit = hide.unit,
            .serial = hide.serial,
            .note = leather::residualTag(hide.residual),
            .quantity = hide.consumed};
}

} // namespace

Remnants::Remnants(SessionCell session, QString number, QDate date)
    : session_(session), number_(std::move(number)), date_(date)
{
    // Read at once, so that the grid can colour the unloaded hides as soon as the note appears.
    UpdatePelliScaricate();
}

std::optional<Remnants> Remnants::find(SessionCell session, const QString& code)
{
    const auto order = session->IBTransaction1.first(
        "select NUMEROORDINECLI, DATAORDINECLI from ORDC where TIPORICHIESTA = :barcode",
        {{"barcode", leather::findWorkOrder(session->IBTransaction1, code)}});
    // The incoming note is found by the customer's order number and date, so an order without a
    // number leads to none.
    if (!order || order->text("NUMEROORDINECLI").isEmpty())
        return std::nullopt;
    return Remnants(session, order->text("NUMEROORDINECLI"), order->date("DATAORDINECLI"));
}

QString Remnants::selectRows(const QString& columns, const QString& condition)
{
    // Both arguments are pasted in as SQL and may use the aliases D, R and A. The test on NRIGA
    // drops the blank row that the outer join makes for a note without rows, and `coalesce` lets
    // an extension that is null match an empty one.
    return text::format(R"(
        select %s from DDTCAR D
        left join RIGHEDDTCAR R on R.CODICEDOCUMENTO = D.ID
        left join ANAMAG A on A.CODICE = R.CODICEARTICOLO
                          and coalesce(A.ESTENSIONE, '') = coalesce(R.ESTENSIONECODICE, '')
        where D.NDOCUMENTO = :number and D.DATADOCUMENTO = :date and R.NRIGA is not null and %s
        order by D.ID, R.NRIGA)",
                        columns, condition);
}

std::optional<db::Row> Remnants::findHide(const QString& serial) const
{
    // Bound to this note, so a serial that came with another one is not found.
    const db::Params params = db::joined(noteParams(), {{"serial", serial}});
    return session_->IBTransaction1.first(selectRows(hideColumns, "R.SERIALE = :serial"), params);
}

bool Remnants::IsPelleScaricata(const QString& serial) const
{
    // A new transaction, to see the notes that other workstations have committed meanwhile.
    // RDB$DATABASE has exactly one row, so the answer is one row or none.
    return db::Transaction(session_->IBDatabase1)
        .first("select 1 from RDB$DATABASE where " + leather::isOnLine(":serial", ":line"),
               {{"serial", serial}, {"line", session_->ValoreTabX(leather::unloadNote.line)}})
        .has_value();
}

void Remnants::UpdatePelliScaricate()
{
    const db::Params params =
        db::joined(noteParams(), {{"line", session_->ValoreTabX(leather::unloadNote.line)}});
    const QStringList serials =
        db::Transaction(session_->IBDatabase1)
            .texts(selectRows("R.SERIALE", leather::isOnLine("R.SERIALE", ":line")), params);
    // Replaced as a whole, so that a hide stops counting as unloaded when the setting names
    // another line.
    unloaded_ = {serials.begin(), serials.end()};
}

std::optional<double> Remnants::residualOf(const QString& serial) const
{
    const auto found = std::ranges::find(hides_, serial, &TPelliRecord::serial);
    return found == hides_.end() ? std::nullopt : std::optional(found->residual);
}

void Remnants::InserisciPelle(const db::Record& hide, double residual)
{
    const TPelliRecord entry = withResidual(hide, residual);
    // Typing a hide again replaces its residual: 2 and then 1,5 leaves one entry of 1,5, where two
    // would give the hide two unload rows. The new entry is built first, so a residual that is
    // refused leaves the earlier one in place.
    std::erase_if(hides_, [&](const TPelliRecord& earlier) { return earlier.serial == entry.serial; });
    hides_.push_back(entry);
}

void Remnants::zeroNonLeather()
{
    UpdatePelliScaricate();
    // Rows without a serial are left out, because entries are told apart by it and blank ones
    // would replace one another.
    const QString select = selectRows(hideColumns, "A.CLASSIFICAZIONE1 = 'NO PELLE' and R.SERIALE <> ''");
    for (const db::Record& row : session_->IBTransaction1.select(select, noteParams())) {
        if (isPending(row.text("SERIALE")))
            InserisciPelle(row, 0);
    }
}

bool Remnants::isReadyToUnload()
{
    UpdatePelliScaricate();
    const QStringList serials =
        session_->IBTransaction1.texts(selectRows("R.SERIALE", "R.SERIALE <> ''"), noteParams());
    // The second test is needed because `none_of` is true for an empty list: a note without
    // serials, or one whose hides are all unloaded, is not ready.
    return std::ranges::none_of(serials, [this](const QString& serial) { return isPending(serial); }) &&
           std::ranges::any_of(serials, [this](const QString& serial) { return !wasUnloaded(serial); });
}

bool Remnants::ScaricoPelli()
{
    UpdatePelliScaricate();
    // A copy, so that the grid keeps its residuals and a failed unload can be tried again without
    // typing them anew.
    std::vector<TPelliRecord> hides = hides_;
    std::erase_if(hides, [this](const TPelliRecord& hide) { return wasUnloaded(hide.serial); });
    if (hides.empty()) {
        ui::showMessage("Le pelli sono già state scaricate");
        return false;
    }

    // The hides first, as for a single one.
    documents::prepareSeriesClaims(session_->IBDatabase1);
    // The locks that `claim` takes last as long as the transaction's work, so every way out before
    // the commit, an exception included, has to roll back to free them.
    auto unlessCommitted = qScopeGuard([this] { session_->IBTransaction1.rollbackRetaining(); });
    // A hide that cannot be claimed is dropped with a warning, and the others go on.
    std::erase_if(hides, [this](const TPelliRecord& hide) { return !claim(hide.serial); });
    if (hides.empty())
        return false;
    leather::LeatherNote note(session_, leather::unloadNote);
    if (!note.isOpen())
        return false;
    note.assignCustomer();
    bool hasRows = false;
    for (const TPelliRecord& hide : hides) {
        // A refused row costs only its own hide, which is not recorded as unloaded. If all are
        // refused the note is given up, and its header is rolled back.
        if (note.tryAddRow(unloadRow(hide)))
            hasRows = true;
    }
    if (!hasRows)
        return false;
    // In one piece: a note cut short after some of its rows would hold those hides as unloaded, with no stock
    // taken out for them.
    const NotePosting posting(session_, note.id());
    note.commit();
    // The rows are permanent from here on, and a failure with the stock no longer undoes them. The
    // posting is held until the function returns, so it covers that step too.
    unlessCommitted.dismiss();
    return takeOutOfStock(note.id());
}

bool Remnants::unloadSingle(const db::Record& hide, double residual)
{
    const TPelliRecord entry = withResidual(hide, residual);
    // A first answer without taking a lock; `claim` asks again once it holds the hide.
    if (IsPelleScaricata(entry.serial)) {
        ui::warn(text::format("Seriale %s già scaricato", entry.serial));
        return false;
    }

    // The hide first: the note's line stays claimed from its number to its commit, and should not wait for
    // the hide, nor for this workstation's first lease, meanwhile.
    documents::prepareSeriesClaims(session_->IBDatabase1);
    if (!claim(entry.serial))
        return false;
    auto unlessCommitted = qScopeGuard([this] { session_->IBTransaction1.rollbackRetaining(); });
    leather::LeatherNote note(session_, leather::unloadNote);
    if (!note.isOpen())
        return false;
    // Declared outside the `try`, so that it is still held while the stock is taken out after it.
    std::optional<NotePosting> posting;
    try {
        note.assignCustomer();
        // Not `tryAddRow`: without its one row the note has no purpose, so even a refusal ends the
        // unload, and the rollback removes the header.
        note.addRow(unloadRow(entry));
        posting.emplace(session_, note.id());
        note.commit();
        unlessCommitted.dismiss();
    } catch (const db::DatabaseError& error) {
        throw Error("Errore durante lo scaricamento pelle\r\n" + messageOf(error));
    }
    return takeOutOfStock(note.id());
}

Remnants::LeftOver Remnants::unloadLeftOver(const QString& serial)
{
    const db::Value noteId =
        db::Transaction(session_->IBDatabase1)
            .scalar("select first 1 D.ID from RIGHEDDT R join DDT D on D.ID = R.CODICEDOCUMENTO "
                    "where R.SERIALE = :serial and D.LINEA = :line and D.SCARICATO = 0",
                    {{"serial", serial}, {"line", session_->ValoreTabX(leather::unloadNote.line)}});
    if (noteId.isNull())
        return LeftOver::None;
    // Its own workstation may be posting it at this moment.
    const NotePosting posting(session_, noteId.integer());
    if (!posting.isHeld()) {
        ui::warn(text::format("Seriale %s in scarico su un'altra postazione%s", serial, posting.holder()));
        return LeftOver::Failed;
    }
    // Asked again once the posting is held: another workstation may have finished the note since
    // the search, and its stock would be taken out twice.
    if (isUnloaded(session_, noteId.integer()))
        return LeftOver::None;
    // Completes the whole note, and so also the other hides on it.
    return takeOutOfStock(noteId.integer()) ? LeftOver::Unloaded : LeftOver::Failed;
}

bool Remnants::claim(const QString& serial) const
{
    // The lease remembers how long the holder has stood still, so that a later try can end a holder that
    // died.
    ClaimLease lease(session_->IBDatabase1);
    try {
        // Holds the serial's row until the transaction commits or rolls back, so that two
        // workstations cannot unload one hide at the same time.
        session_->IBTransaction1.first("select ID from SERIALI where SERIALE = :serial with lock",
                                       {{"serial", serial}});
    } catch (const db::DatabaseError& error) {
        if (!error.isLockConflict())
            throw;
        lease.onConflict(error);
        ui::warn(text::format("Seriale %s in scarico su un'altra postazione%s", serial, lease.holder()));
        return false;
    }
    // Only meaningful under the lock: the previous holder may have committed its unload just
    // before letting go.
    if (!IsPelleScaricata(serial))
        return true;
    ui::warn(text::format("Seriale %s già scaricato", serial));
    return false;
}

bool Remnants::takeOutOfStock(int noteId)
{
    const bool moved = ScaricoMag(session_, noteId);
    // Even when the stock did not move, since the note is committed and its hides already count as
    // unloaded.
    UpdatePelliScaricate();
    return moved;
}

} // namespace torvi
