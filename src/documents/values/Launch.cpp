/*
 * Rebuilds a production launch from the serial of one of its products. The row of that serial
 * gives the production and the launch, and these two numbers then select the products, the
 * materials and the work steps. Each product and material is paired with its stock movement, and
 * the lookup throws if one has none.
 */
#include "documents/values/Launch.h"

#include "platform/text/Format.h"

namespace torvi::documents {
namespace {

QString requiredReason(SessionCell session, const QString& setting, const QString& failure)
{
    // An empty setting stops the lookup here, as no movement could be matched without a reason.
    const QString reason = session->ValoreTabX(setting);
    if (reason.isEmpty())
        throw Error(failure);
    return reason;
}

/// The select gives each one's article, serial, value and quantity.
std::vector<TInfoArt> articlesOf(db::Transaction& transaction, const Launch& launch, const QString& select,
                                 const QString& reason)
{
    // Prepared once and run again for each article of the select.
    db::Statement movements(transaction,
                            "select " + movementColumns +
                                " from MOVMAG M where M.CAUSALE = :reason and M.INFO1 = :production "
                                "and M.CODICEARTICOLO = :article and M.NUMEROSERIALE = :serial");
    std::vector<TInfoArt> articles;
    // Columns are read by position, so each select passed in must keep the order given above and
    // use both parameters.
    for (const db::Record& row :
         transaction.select(select, {{"production", launch.production}, {"launch", launch.id}})) {
        // Movements name their production in INFO1 as text: production 45 is sought as RIFL45.
        const auto movement = movements.first({{"reason", reason},
                                               {"production", text::format("RIFL%d", launch.production)},
                                               {"article", row.text(0)},
                                               {"serial", row.text(1)}});
        if (!movement)
            throw Error(
                text::format("La produzione %d presenta un'irregolarità nei movimenti", launch.production));
        articles.push_back({row.text(0), row.text(1), row.number(2), row.number(3), movementOf(*movement)});
    }
    return articles;
}

// Steps have no stock movement to match, so a launch without them simply gives an empty list.
std::vector<TInfoLav> stepsOf(db::Transaction& transaction, const Launch& launch)
{
    std::vector<TInfoLav> steps;
    for (const db::Record& row :
         transaction.select("select CODICELAV, VALORE, QUANTITA from STOPRODUZLAV "
                            "where CODICEPRODUZ = :production and IDLANCIO = :launch",
                            {{"production", launch.production}, {"launch", launch.id}}))
        steps.push_back({row.text(0), row.number(1), row.number(2)});
    return steps;
}

} // namespace

std::optional<Launch> findLaunch(SessionCell session, db::Transaction& transaction,
                                 const QString& productSerial)
{
    // Both reasons are read before the serial is sought, so a missing setting is an error even for
    // a serial that was never produced.
    const QString unloading =
        requiredReason(session, "CausaleScaricoProduzione", "Causale scarico produzione non configurata");
    const QString loading =
        requiredReason(session, "CausaleCaricoProduzione", "Causale carico produzione non configurata");
    // The left joins still find a production that has no document or whose line is unknown.
    const auto row = transaction.first(
        "select R.CODICEPRODUZ, R.IDLANCIOMATER, R.NRIGADOC, P.IDDOC, L.TIPO from RSTOPRODUZ R "
        "left join STOPRODUZ P on P.CODICE = R.CODICEPRODUZ "
        "left join LINEE L on L.NOME = P.LINEADOC where R.SERIALE = :serial",
        {{"serial", productSerial}});
    if (!row)
        return std::nullopt;

    // The production and the id must be set before the lists are read, because those queries take
    // them from here.
    Launch launch{.production = row->integer("CODICEPRODUZ"),
                  .id = row->integer("IDLANCIOMATER"),
                  .orderLine = {row->text("TIPO"), row->integer("IDDOC"), row->integer("NRIGADOC")}};
    // These are all the products of the launch, not just the serial asked for. They were loaded
    // into stock and the materials unloaded, hence the different reasons.
    launch.products =
        articlesOf(transaction, launch,
                   "select ARTICOLO, SERIALE, VALORE_UNITARIO_DA_COMANDA, QUANTITARICHIESTA from RSTOPRODUZ "
                   "where CODICEPRODUZ = :production and IDLANCIOMATER = :launch",
                   loading);
    launch.materials = articlesOf(transaction, launch,
                                  "select CODICEMATER, SERIALE, VALORE, QUANTITA from STOPRODUZMATER "
                                  "where CODICEPRODUZ = :production and IDLANCIO = :launch",
                                  unloading);
    launch.steps = stepsOf(transaction, launch);
    return launch;
}

} // namespace torvi::documents
