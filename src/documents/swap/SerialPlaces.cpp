#include "documents/swap/SerialPlaces.h"

namespace torvi::documents {
namespace {

// Each select names the columns of a place alike, and leaves out those that it cannot know.
const QString movementColumns = "M.RIFIDDOC, M.RIFLINEADOC, M.RIFDATADOC, M.RIFNUMDOC, M.RIFNRIGADOC";

const QString noteRows = "select D.ID, D.LINEA, D.DATADOCUMENTO, D.NDOCUMENTO, R.NRIGA, R.RIFMOVORD, " +
                         movementColumns +
                         ", coalesce(L.MAGAZZINOCOLLEGATO, 1) as MAGAZZINO "
                         "from RIGHEDDT R join DDT D on D.ID = R.CODICEDOCUMENTO "
                         "left join MOVORD M on M.ID = R.RIFMOVORD left join LINEE L on L.NOME = D.LINEA "
                         "where R.SERIALE = :serial";

const QString placesOfShipped[] = {
    noteRows + " and L.MAGAZZINOCOLLEGATO = :warehouse and upper(D.LINEA) not like '%LISTA%'",
    "select M.ID as RIFMOVORD, " + movementColumns +
        " from MOVORD M where M.NUMEROSERIALE = :serial and M.MAGAZZINO = :warehouse",
    "select O.ID as RIFIDDOC, O.LINEA as RIFLINEADOC, O.DATADOCUMENTO as RIFDATADOC, O.NDOCUMENTO as RIFNUMDOC, "
    "R.NRIGA as RIFNRIGADOC from RIGHEORDC R join ORDC O on O.ID = R.CODICEDOCUMENTO "
    "join LINEE L on L.NOME = O.LINEA where R.SERIALE = :serial and L.MAGAZZINOCOLLEGATO = :warehouse",
};

const QString reservations =
    "select S.IDINSERIMENTO from P_STOINSCAR S join P_ORDINI O on O.IDSESSIONE = S.IDSESSIONE "
    "where S.CODICEBARCODE = :serial and S.STATUS = '1' and O.MAGAZZINO = :warehouse";

SerialPlaces placesOf(const db::Record& row)
{
    const auto known = [&](const char* column) {
        return row.hasField(column) && !row.text(column).isEmpty() ? row.value(column) : db::null;
    };
    return {
        .note = {known("ID"), known("LINEA"), known("DATADOCUMENTO"), known("NDOCUMENTO"), known("NRIGA")},
        .movement = known("RIFMOVORD"),
        .order = {known("RIFIDDOC"), known("RIFLINEADOC"), known("RIFDATADOC"), known("RIFNUMDOC"),
                  known("RIFNRIGADOC")}};
}

SerialPlaces firstPlaceOfShipped(db::Transaction& transaction, const db::Params& key)
{
    for (const QString& select : placesOfShipped) {
        if (const auto row = transaction.first(select, key))
            return placesOf(*row);
    }
    return {};
}

} // namespace

std::optional<SwapPlaces> findPlaces(db::Transaction& transaction, int note, const QString& reserved,
                                     const QString& shipped)
{
    const auto onNote =
        transaction.first(noteRows + " and D.ID = :note", {{"serial", reserved}, {"note", note}});
    if (!onNote)
        return std::nullopt;
    const db::Value warehouse = onNote->value("MAGAZZINO");

    SwapPlaces places{.reserved = placesOf(*onNote)};
    places.reserved.reservation = transaction.scalar(reservations + " and O.STATUS = 'AUTORIZZATO'",
                                                     {{"serial", reserved}, {"warehouse", warehouse}});
    const db::Params key = {
        {"serial", shipped}, {"warehouse", warehouse}, {"other", places.reserved.reservation}};
    places.shipped = firstPlaceOfShipped(transaction, key);
    places.shipped.reservation = transaction.scalar(
        reservations +
            " and O.STATUS in ('CONFERMA AGE', 'AUTORIZZATO') and S.IDINSERIMENTO is distinct from :other",
        key);
    return places;
}

} // namespace torvi::documents
