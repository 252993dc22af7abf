/*
 * Works out the unit value of root serials from the purchase-invoice rows that created them, and
 * writes it to the serial and its stock movement. All corrections are collected first, through one
 * reader; only then are they written, one transaction for each root. After each commit the
 * article's progressives are recalculated on the session's transaction, provided the serial has a
 * movement.
 */
#include "documents/values/PurchaseValues.h"

#include "platform/text/Format.h"
#include "session/helpers/Rounding.h"

namespace torvi::documents {
namespace {

class PurchaseReader {
public:
    explicit PurchaseReader(db::Connection& database) : transaction_(database, db::mask::serverDefault) {}

    /// Nothing when the serial was not bought on an invoice, or has its value already.
    std::optional<TValoreSeriale> correctionOf(const QString& serial, int decimals)
    {
        const auto purchase = purchaseOf_.first({{"serial", serial}});
        if (!purchase)
            return std::nullopt;
        // The query leaves out rows with a quantity of 0, so the division is defined. An amount of
        // 10 for a quantity of 3, with two decimals, gives 3.33.
        TValoreSeriale root{
            .serial = serial,
            .article = purchase->text("CODICEARTICOLO"),
            .value = roundHalfToEven(decimals, purchase->number("IMPORTO") / purchase->number("QUANTITA"))};
        bool differs = valuesDiffer(purchase->number("VALORE_INIZIALE"), root.value);

        // Without a movement the root keeps the default id 0, which later tells writePurchaseValue
        // to skip the recalculation.
        if (const auto movement = movement_.first({{"id", purchase->value("RIFMOVMAG")}})) {
            // The movement must name the same row that created the serial; otherwise its price
            // would be overwritten with the value of another purchase. This is checked even when
            // the serial's own value is already right.
            if (movement->integer("RIFNRIGADOC") != purchase->integer("NRIGACREAZIONE"))
                throw Error(text::format(
                    "Impossibile riconciliare il seriale \"%s\" con il documento N° \"%s\" del %s, linea \"%s\"",
                    serial, purchase->text("NUMERODOC"), purchase->text("DATADOC"),
                    purchase->text("LINEACREAZIONE")));
            root.movement = movementOf(*movement);
            // One difference is enough: a serial with the right value but a movement with an old
            // price is still corrected, and both are then written.
            differs = differs || valuesDiffer(movement->number("PREZZO"), root.value);
        }
        return differs ? std::optional(root) : std::nullopt;
    }

private:
    // Declared before the statements, which are built on it and must be destroyed first.
    db::Transaction transaction_;
    db::Statement purchaseOf_{
        transaction_,
        "select S.CODICEARTICOLO, S.LINEACREAZIONE, S.DATADOC, S.NUMERODOC, S.NRIGACREAZIONE, "
        "S.VALORE_INIZIALE, R.IMPORTO, R.QUANTITA, R.RIFMOVMAG from SERIALI S "
        "join LINEE L on L.NOME = S.LINEACREAZIONE "
        "join RIGHEFATTURECAR R on R.CODICEFATTURA = S.IDDOCCREAZIONE and R.NRIGA = S.NRIGACREAZIONE "
        "where S.SERIALE = :serial and L.TIPO = 'FCAR' and R.QUANTITA <> 0 and R.IMPORTO is not null"};
    db::Statement movement_{transaction_, "select M.RIFNRIGADOC, M.PREZZO, " + movementColumns +
                                              " from MOVMAG M where M.ID = :id and M.ID > 0"};
};

std::vector<TValoreSeriale> correctionsOf(db::Connection& database, const QStringList& roots, int decimals)
{
    PurchaseReader reader(database);
    std::vector<TValoreSeriale> corrections;
    for (const QString& serial : roots) {
        if (const auto correction = reader.correctionOf(serial, decimals))
            corrections.push_back(*correction);
    }
    return corrections;
}

} // namespace

bool revalueRoots(SessionCell session, TDataModuleMagF& warehouse, const TCollSeriali& links)
{
    QStringList roots = rootsOf(links);
    // A root listed more than once would otherwise be read, written and recalculated again each
    // time.
    roots.removeDuplicates();
    // Finishes for every root before the loop writes, so an error on the third leaves the first
    // two untouched as well.
    const auto corrections = correctionsOf(session->IBDatabase1, roots, warehouse.Decimali);
    for (const TValoreSeriale& root : corrections)
        writePurchaseValue(session, warehouse, root);
    return !corrections.empty();
}

void writePurchaseValue(SessionCell session, TDataModuleMagF& warehouse, const TValoreSeriale& root)
{
    const QString failure = text::format("Impossibile ricalcolare il valore del seriale \"%s\"", root.serial);
    db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
    writeMovementPrice(transaction, root.movement.id, root.value, failure);
    writeSerialValue(transaction, root.serial, root.value, failure);
    // The recalculation runs on another transaction, the session's, which can see the new price
    // only once it is committed here.
    transaction.commit();
    db::beginFreshView(); // an older view could not rewrite progressives that have changed since
    // Without a movement there is no warehouse or opening whose progressives could be
    // recalculated.
    if (root.movement.id != 0)
        recalculateArticle(warehouse, session->IBTransaction1, root.movement, root.article);
}

} // namespace torvi::documents
