/*
 * Replays the movements of a serial over its row in SERIALI, to find what was loaded and unloaded,
 * whether each side is closed and the first anomaly, and writes the result back. One serial is
 * read by compute and many at once by AggiornaSeriali; both paths meet in progressivesOf and end
 * in write. The stored quantities and flags are inputs as well as outputs, so what one run closes
 * stays locked in the next. Movements must arrive by date and ID, because the last one of a side
 * decides whether it ends closed.
 */
#include "warehouse/stock/Serials.h"

#include "platform/text/Format.h"
#include "warehouse/stock/Valuation.h"

namespace torvi {
namespace warehouse {
namespace {

/// A movement of the serial, of a reason that moves the quantity present.
struct SerialMovement {
    double quantity = 0;
    bool closes = false;
    // Taken from the sign of the reason's factor alone. Its size is not applied, so a quantity of
    // 3 adds 3 to its side whether the factor is 1 or -1.
    bool loads = false;

    /// From QUANTITA, CHIUSURA_SER and MOVIMENTAQPRESENTE in this order, from the column `first` on.
    static SerialMovement of(const db::Record& movement, int first = 0)
    {
        return {movement.number(first), movement.integer(first + 1) == 1, movement.number(first + 2) > 0};
    }
};

/// One side as it is stored, and what the movements say of it.
struct SideHistory {
    // StoredSerial::of fills this member and the next by position, so these two must stay first
    // and in this order.
    double storedQuantity = 0;
    bool wasClosed = false;
    double sum = 0;
    bool hasClosingMovement = false;
    bool endsWithClosingMovement = false;

    void add(const SerialMovement& movement)
    {
        // Rounded at each step, so that changedWhileLocked can compare with != and not take a
        // binary remainder for a change.
        sum = withoutDust(sum + movement.quantity);
        // Overwritten by each movement, so only the last one counts here, while the flag below
        // remembers a closing movement anywhere in the sequence.
        endsWithClosingMovement = movement.closes;
        hasClosingMovement |= endsWithClosingMovement;
    }

    // With 10 stored on a closed side and movements that now add up to 12, this holds, and now()
    // gives 12 counted, 10 as quantity, still closed.
    bool changedWhileLocked() const { return wasClosed && sum != withoutDust(storedQuantity); }
    bool closedWithoutReason() const { return wasClosed && !hasClosingMovement; }
    bool movedAfterClosing() const { return hasClosingMovement && !endsWithClosingMovement; }
    // A side that was closed stays closed even when its closing movement is gone. An open side
    // closes when its last movement closes it, at the sum reached; if another movement follows the
    // closing one, it stays open and movedAfterClosing reports it.
    SerialSide now() const
    {
        return {sum, wasClosed ? storedQuantity : sum, wasClosed || endsWithClosingMovement};
    }
};

// Several may hold at once, but the first in the list is the one recorded, so the order of the
// rows is their priority.
QString firstAnomaly(const SideHistory& loads, const SideHistory& unloads)
{
    // The first test needs both sides to have been open before this run: 5 loaded and 6 unloaded
    // is reported there. Once a side is stored as closed, the comparisons with the locked
    // quantities take over.
    const std::pair<bool, const char*> anomalies[] = {
        {!loads.wasClosed && !unloads.wasClosed && unloads.sum > loads.sum, "01 SCAR SUPERO CAR"},
        {loads.changedWhileLocked(), "02 VARIAZ QCAR BLOCCATO"},
        {unloads.changedWhileLocked(), "03 VARIAZ QSCAR BLOCCATO"},
        {loads.closedWithoutReason(), "04 CAR CHIUSO non giustificato"},
        {unloads.closedWithoutReason(), "05 SCAR CHIUSO non giustificato"},
        {loads.movedAfterClosing(), "06 carichi dopo chiusura carichi"},
        {unloads.movedAfterClosing(), "07 scarichi dopo chiusura scarichi"},
    };
    for (const auto& [holds, text] : anomalies) {
        if (holds)
            return text;
    }
    return {};
}

/// What SERIALI holds of the serial: QCAR, CAR_CHIUSO, QSCAR and SCAR_CHIUSO in this order, from the column
/// `first` on.
struct StoredSerial {
    SideHistory loads, unloads;

    static StoredSerial of(const db::Record& stored, int first = 0)
    {
        // The members of SideHistory not named here start at 0 and false, ready for add.
        return {{stored.number(first), stored.integer(first + 1) == 1},
                {stored.number(first + 2), stored.integer(first + 3) == 1}};
    }
};

// The serial is taken by value, so the sums build up in a copy and start from 0. The movements
// must therefore be the serial's whole history, not just the new ones.
SerialProgressives progressivesOf(StoredSerial serial, const std::vector<SerialMovement>& movements)
{
    for (const SerialMovement& movement : movements)
        (movement.loads ? serial.loads : serial.unloads).add(movement);
    return {serial.loads.now(), serial.unloads.now(), firstAnomaly(serial.loads, serial.unloads)};
}

// A serial without a row gives zeros, open sides and no anomaly, and the update that follows then
// matches no row.
SerialProgressives compute(db::StatementCache& statements, const QString& serial)
{
    const db::Params key = {{"serial", serial}};
    const auto stored =
        statements["select QCAR, CAR_CHIUSO, QSCAR, SCAR_CHIUSO from SERIALI where SERIALE = :serial"].first(
            key);
    if (!stored)
        return {};
    std::vector<SerialMovement> movements;
    // The condition on C also drops movements whose reason is missing or has a null factor, in
    // spite of the left join. The ID settles the order of movements with the same date.
    for (const db::Record& movement :
         statements["select M.QUANTITA, M.CHIUSURA_SER, C.MOVIMENTAQPRESENTE from MOVMAG M "
                    "left join CAUMAG1 C on C.CODICE = M.CAUSALE "
                    "where M.NUMEROSERIALE = :serial and C.MOVIMENTAQPRESENTE <> 0 order by M.DATA, M.ID"]
             .open(key))
        movements.push_back(SerialMovement::of(movement));
    return progressivesOf(StoredSerial::of(*stored), movements);
}

// Writes back a locked quantity as the number that was read, which now() has passed through
// unchanged.
constexpr char updateEveryColumn[] = R"(
    update SERIALI set QCAR_TMP = :loaded, QCAR = :loadQuantity, CAR_CHIUSO = :loadsClosed,
        QSCAR_TMP = :unloaded, QSCAR = :unloadQuantity, SCAR_CHIUSO = :unloadsClosed, ULTIMA_ANOMALIA = :anomaly
    where SERIALE = :serial)";

// Leaves a locked quantity, and the flag of a side that stays open, as they are stored: null included.
constexpr char updateWhatChanges[] = R"(
    update SERIALI set QCAR_TMP = :loaded, QSCAR_TMP = :unloaded, ULTIMA_ANOMALIA = :anomaly,
        QCAR = iif(CAR_CHIUSO = 1, QCAR, :loadQuantity), CAR_CHIUSO = iif(:loadsClosed = 1, 1, CAR_CHIUSO),
        QSCAR = iif(SCAR_CHIUSO = 1, QSCAR, :unloadQuantity), SCAR_CHIUSO = iif(:unloadsClosed = 1, 1, SCAR_CHIUSO)
    where SERIALE = :serial)";

/// A failure is thrown with the heading before the database's message.
void write(db::StatementCache& statements, const char* update, const QString& serial,
           const SerialProgressives& values, const QString& heading)
{
    try {
        // Both updates name the same parameters, so one list serves either. An anomaly that no
        // longer holds is cleared, its empty text being written as null.
        statements[update].run({{"loaded", values.loads.counted},
                                {"loadQuantity", values.loads.quantity},
                                {"loadsClosed", values.loads.closed},
                                {"unloaded", values.unloads.counted},
                                {"unloadQuantity", values.unloads.quantity},
                                {"unloadsClosed", values.unloads.closed},
                                {"anomaly", db::nullIfEmpty(values.anomaly)},
                                {"serial", serial}});
    } catch (const db::DatabaseError& error) {
        using enum db::DatabaseError::Cause;
        // The cause and the SQL are carried over, so that a caller can still tell a lock conflict
        // from other failures.
        throw db::DatabaseError(heading + u'\r' + messageOf(error),
                                error.isLockConflict() ? LockConflict : Other, error.sql());
    }
}

} // namespace

bool tracksSerials(TTabXForm& session)
{
    return session.ValoreTabX("AbilitaSerialiKit") == u"2";
}

int serialLayout(TTabXForm& session)
{
    const QStringList layouts = {"Standard2", "Standard3", "Standard4", "Standard5", "Standard6"};
    // indexOf gives -1 for a value that is not listed, hence 0; "Standard4" is at index 2 and
    // gives 3. The position is the result, so a new layout belongs at the end.
    return static_cast<int>(layouts.indexOf(session.ValoreTabX("CompSeriali"))) + 1;
}

QStringList serialsOf(db::StatementCache& statements, const ArticleKey& article)
{
    db::Statement& rows =
        statements["select SERIALE from SERIALI where CODICEARTICOLO = :code and " +
                   holdsExtension("ESTENSIONE", NoExtension::NullOrEmpty) + " order by SERIALE"];
    QStringList serials;
    for (const db::Record& row : rows.open({{"code", article.code}, {"extension", article.extension}}))
        serials << row.text("SERIALE");
    return serials;
}

// Reads on the caller's transaction, so its uncommitted movements count. The statements are
// prepared anew at each call; for many serials on one transaction TRicalcoloSer keeps them.
void recalculateSerial(db::Transaction& transaction, const QString& serial)
{
    db::StatementCache statements(transaction);
    write(statements, updateWhatChanges, serial, compute(statements, serial),
          "Errore interno durante l'aggiornamento della tabella SERIALI:");
}

void recalculateSerial(db::Connection& company, const QString& serial)
{
    db::Transaction transaction(company, db::mask::serverDefault);
    recalculateSerial(transaction, serial);
    transaction.commit();
}

void recalculateSerialsOf(db::Connection& company, const ArticleKey& article)
{
    db::Transaction reading(company, db::mask::serverDefault);
    db::StatementCache statements(reading);
    // The list is read in one transaction and each serial is recalculated in another. The first
    // failure ends the loop, and the error names the serial at which it stopped.
    for (const QString& serial : serialsOf(statements, article)) {
        try {
            recalculateSerial(company, serial);
        } catch (const Error& error) {
            throw Error(text::format("Fallito il ricalcolo dei progressivi seriale \"%s\":%s", serial,
                                     messageOf(error)));
        }
    }
}

} // namespace warehouse

void TRicalcoloSer::AggiornaSeriale(const QString& Seriale, bool Commit)
{
    CalcolaSeriale(Seriale);
    ScriviSeriale(Seriale, Commit);
}

// Gives the values that compute would give, with one query for all the serials instead of two for
// each.
void TRicalcoloSer::AggiornaSeriali(const QString& listed, const db::Params& params)
{
    using namespace warehouse;
    struct Read {
        qint64 id; ///< Of the row of SERIALI read, should the serial have two.
        StoredSerial stored;
        std::vector<SerialMovement> movements;
    };
    // How each reason moves the quantity present, looked up rather than joined to every movement.
    std::unordered_map<QString, double> present;
    // Reasons that move nothing are left out, so a code that is not found below means a movement
    // to skip, as the condition in compute does.
    for (const db::Record& reason : statements_.transaction().select(
             "select CODICE, MOVIMENTAQPRESENTE from CAUMAG1 where MOVIMENTAQPRESENTE <> 0"))
        present.emplace(text::comparedForm(reason.text(0)), reason.number(1));
    // The map finds a serial's entry while rows arrive; having no order of its own, it needs the
    // list beside it. Keys are in compared form, while the list keeps each serial as it was read.
    std::unordered_map<QString, Read> read;
    QStringList serials; ///< In the order in which they were read.
    // The left join keeps a serial without movements, which is then written with sums of 0. Rows
    // are sorted by date and not by serial, so serials interleave, but each one's movements still
    // come in the order that SideHistory needs.
    db::Statement& rows = statements_
        ["select L.SERIALE, S.ID, S.QCAR, S.CAR_CHIUSO, S.QSCAR, S.SCAR_CHIUSO, M.QUANTITA, M.CHIUSURA_SER, "
         "M.CAUSALE from (" +
         listed +
         ") L join SERIALI S on S.SERIALE = L.SERIALE left join MOVMAG M on M.NUMEROSERIALE = L.SERIALE "
         "order by M.DATA, M.ID"];
    for (rows.open(params); rows.next();) {
        const qint64 id = rows.bigInteger(1);
        const QString serial = rows.text(0);
        // Repeated rows of a serial leave the first entry in place, so its stored values are taken
        // once.
        const auto [found, isNew] =
            read.try_emplace(text::comparedForm(serial), id, StoredSerial::of(rows, 2));
        if (isNew)
            serials << serial;
        const auto reason = present.find(text::comparedForm(rows.text(8)));
        // Two rows of SERIALI with the same serial would bring each movement twice through the
        // join. Accepting only the ID met first counts a movement of 5 as 5, not 10.
        if (found->second.id == id && reason != present.end())
            found->second.movements.push_back({rows.number(6), rows.integer(7) == 1, reason->second > 0});
    }
    // Writing starts when all rows have been read, so no update runs while the query is still open
    // on the same table.
    for (const QString& serial : std::as_const(serials)) {
        const Read& stored = read.at(text::comparedForm(serial));
        values_ = progressivesOf(stored.stored, stored.movements);
        ScriviSeriale(serial, false);
    }
}

void TRicalcoloSer::CalcolaSeriale(const QString& Seriale)
{
    values_ = warehouse::compute(statements_, Seriale);
}

// Writes whatever values_ holds, so CalcolaSeriale must have run last for this same serial.
void TRicalcoloSer::ScriviSeriale(const QString& Seriale, bool Commit)
{
    warehouse::write(statements_, warehouse::updateEveryColumn, Seriale, values_,
                     text::format("Aggiornamento seriale \"%s\"", Seriale));
    // A retaining commit keeps the transaction going, so the prepared statements can serve the
    // next serial.
    if (Commit)
        statements_.transaction().commitRetaining();
}

} // namespace torvi
