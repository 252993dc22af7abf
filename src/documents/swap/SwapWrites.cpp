/*
 * Turns a swap into an ordered list of parameterised statements, and each statement into script
 * text on request. The log entry comes first, then the rows that hold the serials, then the two
 * rows of the serial master. Statements for places are dropped when a key is null, whereas the log
 * and the master keep their nulls. The master is read while the list is built, so the list must be
 * complete before its first statement runs.
 */
#include "documents/swap/SwapWrites.h"

#include "platform/firebird/Sql.h"
#include "platform/text/Format.h"
#include "session/helpers/Dates.h"

namespace torvi::documents {
namespace {

// The same list serves the select and the update, so a column added here is read and exchanged
// without further changes. The names are also those of the update's parameters.
const QStringList statusColumns = {
    "STATUS",           "PRESENTE",           "RIFIDORDWEB",       "RIFNRIGAORDWEB",
    "RIFIDORDIMPEGNO",  "RIFNRIGAORDIMPEGNO", "RIFLINEADOCUSCITA", "RIFIDDOCUSCITA",
    "RIFNRIGADOCUSCITA"};

QString literalOf(const db::Value& value)
{
    if (value.isNull())
        return "NULL";
    // A plain date has to be told apart first, because it is written without a time.
    if (value.as<QDate>())
        return DataInApici(value.date());
    // Month first: 3 May 2024 at 14:05:09 becomes 05/03/2024 14:05:09. Numbers go through their
    // text.
    return db::literal(value.as<QDateTime>() ? value.dateTime().toString("MM/dd/yyyy hh:mm:ss")
                                             : value.text());
}

/// A serial's row in the serial master; everything is null when it has none.
class MasterRow {
public:
    // Reads the row at once and keeps it, so later updates of the master do not change what this
    // object returns.
    MasterRow(db::Transaction& transaction, const QString& serial)
        : row_(transaction.first("select CODICEARTICOLO, ESTENSIONECODICE, " + statusColumns.join(", ") +
                                     " from ANASERMAG where CODICEBARCODE = :serial",
                                 {{"serial", serial}}))
    {
    }

    db::Value operator[](const QString& column) const
    {
        return row_ ? db::nullIfEmpty(row_->text(column)) : db::null;
    }

private:
    std::optional<db::Row> row_;
};

SwapWrite logWrite(const Swap& swap, const MasterRow& reserved)
{
    // The values must follow the order of the columns in the insert. ID is not among them, as the
    // generator supplies it in the statement itself.
    db::Values values = {QDateTime::currentDateTime(), swap.user,     reserved["CODICEARTICOLO"].text(),
                         reserved["ESTENSIONECODICE"], swap.reserved, swap.shipped};
    // The reserved serial's places fill the columns that begin with P, the shipped one's those
    // with E. The names are bound by position, so they depend on the order of the members of
    // SerialPlaces. Six values and twice ten make 26.
    for (const auto& [note, movement, order, reservation] : {swap.places.reserved, swap.places.shipped}) {
        values.insert(values.end(), {note.line, note.date, note.number, note.row, movement, order.line,
                                     order.date, order.number, order.row, reservation});
    }
    SwapWrite write{.file = "LOGSWAP.SQL",
                    .lines = {"INSERT INTO LOGSWAP(ID,DATAORA,OPERATORE,CODICEARTICOLO,",
                              "ESTENSIONEARTICOLO,CODICESERIALEPRENOTATO,CODICESERIALEEVASO,",
                              "PLINEADDT,PDATADDT,PNUMERODDT,PNRIGADDT,PRIFMOVORD,PLINEAORD,",
                              "PDATAORD,PNUMEROORD,PNRIGAORD,PIDINSP_STOINSCAR,ELINEADDT,",
                              "EDATADDT,ENUMERODDT,ENRIGADDT,ERIFMOVORD,ELINEAORD,",
                              "EDATAORD,ENUMEROORD,ENRIGAORD,EIDINSP_STOINSCAR) VALUES(",
                              "GEN_ID(IDLOGSWAPCOUNTER,1),"},
                    .failure = "Errore interno durante la storicizzazione dello swap seriali"};
    for (const db::Value& value : values) {
        // The name is taken from the size before the value is added, so they run from value0 to
        // value25.
        const QString name = text::format("value%d", write.values.size());
        write.values.push_back({name, value});
        // Addresses are compared, not values: an earlier null equal to the last one must not close
        // the list.
        write.lines << u':' + name + (&value == &values.back() ? u')' : u',');
    }
    return write;
}

SwapWrite rowWrite(const QString& folder, const QString& table, const QString& serial, const RowPlace& place,
                   const QString& failure)
{
    // Both tables that come here have the same key columns. The serial is the one that the row
    // will hold afterwards.
    return {folder + table + ".SQL",
            {"UPDATE " + table + " SET", "SERIALE=:serial", "WHERE (CODICEDOCUMENTO=:document)",
             "AND(NRIGA=:row)"},
            {{"serial", serial}, {"document", place.document}, {"row", place.row}},
            failure};
}

SwapWrite movementWrite(const QString& folder, const QString& serial, const db::Value& id,
                        const QString& failure)
{
    return {folder + "MOVORD.SQL",
            {"UPDATE MOVORD SET", "NUMEROSERIALE=:serial", "WHERE ID=:id"},
            {{"serial", serial}, {"id", id}},
            failure};
}

SwapWrite reservationWrite(const QString& folder, const QString& serial, const db::Value& id,
                           const QString& failure)
{
    return {folder + "P_STOINSCAR.SQL",
            {"UPDATE P_STOINSCAR SET", "CODICEBARCODE=:serial", "WHERE IDINSERIMENTO=:id"},
            {{"serial", serial}, {"id", id}},
            failure};
}

// Gives the serial the status columns of the other one's row. A null in the source is written as
// null, which clears what the serial had before.
SwapWrite masterWrite(const QString& folder, const QString& serial, const MasterRow& source)
{
    SwapWrite write{folder + "ANASERMAG.SQL",
                    {"UPDATE ANASERMAG SET"},
                    {{"serial", serial}},
                    "Errore interno durante lo swap nel seriale evaso con i dati del seriale prenotato"};
    for (const QString& column : statusColumns) {
        write.lines << column + "=:" + column + (column == statusColumns.last() ? "" : ",");
        write.values.push_back({column, source[column]});
    }
    write.lines << "WHERE CODICEBARCODE=:serial";
    return write;
}

std::vector<SwapWrite> placeWrites(const Swap& swap)
{
    // These two are places, while swap.reserved and swap.shipped are the serials themselves. Evaso
    // writes put the shipped serial where the reserved one was, and Prenotato writes do the
    // opposite.
    const auto& [reserved, shipped] = swap.places;
    SwapWrite ofTheNote = rowWrite("Evaso/", "RIGHEDDT", swap.shipped, reserved.note, noteSwapFailed);
    // Set before the list is made, because the list takes a copy.
    ofTheNote.changesTheNote = true;
    std::vector<SwapWrite> writes = {
        rowWrite("Evaso/", "RIGHEORDC", swap.shipped, reserved.order,
                 "Errore interno durante lo swap nell'ordine del seriale prenotato con quello evaso"),
        ofTheNote,
        movementWrite(
            "Evaso/", swap.shipped, reserved.movement,
            "Errore interno durante lo swap nel movimento ordine del seriale prenotato con quello evaso"),
        reservationWrite("Evaso/", swap.shipped, reserved.reservation,
                         "Errore interno durante lo swap nel portale del seriale prenotato con quello evaso"),
        rowWrite("Prenotato/", "RIGHEORDC", swap.reserved, shipped.order,
                 "Errore interno durante lo swap nell'ordine del seriale evaso con quello prenotato"),
        rowWrite("Prenotato/", "RIGHEDDT", swap.reserved, shipped.note,
                 "Errore interno durante lo swap nel DDT del seriale evaso con quello prenotato"),
        movementWrite(
            "Prenotato/", swap.reserved, shipped.movement,
            "Errore interno durante lo swap nel movimento ordine del seriale evaso con quello prenotato"),
        reservationWrite("Prenotato/", swap.reserved, shipped.reservation,
                         "Errore interno durante lo swap nel portale del seriale evaso con quello prenotato"),
    };
    // A null key means that the serial is not in such a place. If the shipped one is known only by
    // an order movement, one of the four Prenotato writes remains.
    std::erase_if(writes, [](const SwapWrite& write) {
        return std::ranges::any_of(write.values, &db::Value::isNull, &db::Param::value);
    });
    return writes;
}

} // namespace

QString SwapWrite::script() const
{
    // The pieces of text surround the parameters, so there is one more of them: the update of
    // MOVORD has two parameters and three pieces.
    const auto [texts, parameters] = db::splitAtParameters(sql());
    QString script = texts.first();
    // Values are found by name, so their order is free; the master's update lists the serial first
    // but uses it last. Each parameter must have its value, since the result of the search is used
    // unchecked.
    for (int index = 0; index < parameters.size(); ++index)
        script += literalOf(std::ranges::find(values, parameters[index], &db::Param::name)->value) +
                  texts[index + 1];
    return script;
}

std::vector<SwapWrite> writesOf(db::Transaction& transaction, const Swap& swap)
{
    // Both rows are read before either is written, or the second update would copy back what the
    // first had just stored.
    const MasterRow reserved(transaction, swap.reserved), shipped(transaction, swap.shipped);
    std::vector<SwapWrite> writes = placeWrites(swap);
    writes.insert(writes.begin(), logWrite(swap, reserved));
    // Added after the places have been filtered, because a null status is a value to copy here and
    // not a reason to skip the write.
    writes.push_back(masterWrite("Evaso/", swap.shipped, reserved));
    writes.push_back(masterWrite("Prenotato/", swap.reserved, shipped));
    return writes;
}

} // namespace torvi::documents
