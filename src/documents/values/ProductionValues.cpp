/*
 * Revalues the launch that produced a serial, using the values agreed in the note of its order
 * line. The launch is loaded and changed in memory first, where each item is flagged if its value
 * differs; then only the flagged items are written. Steps and materials are settled before the
 * products, because the cost of a single product is computed from them. Reading and writing use
 * separate transactions, and the second is opened only when something changed.
 */
#include "documents/values/ProductionValues.h"

#include "documents/values/Launch.h"
#include "platform/text/Format.h"
#include "session/helpers/Rounding.h"

namespace torvi::documents {
namespace {

// The line type is checked before the read, which throws by itself for a type that no kind of
// document has. An empty note is refused because agreedValues would then offer nothing but the row
// itself, with a value of 0.
OrderLine::Content orderLineOf(db::Transaction& transaction, const Launch& launch)
{
    if (launch.orderLine.lineType.isEmpty())
        throw Error(
            text::format("La comanda collegata alla produzione %d fa riferimento ad una linea non codificata",
                         launch.production));
    const auto content = launch.orderLine.read(transaction);
    if (!content)
        throw Error(
            text::format("La comanda collegata alla produzione %d non è stata trovata", launch.production));
    if (content->note.isEmpty())
        throw Error(text::format(
            "La riga %d della comanda collegata alla produzione %d non ha informazioni nelle note",
            launch.orderLine.row, launch.production));
    return *content;
}

/// Each item takes the value of the first agreed one with its key. True when one of them changed.
template <typename Item>
bool takeValues(std::vector<Item>& items, QString Item::*key, const std::vector<AgreedItem>& agreed,
                QString AgreedItem::*agreedKey)
{
    // An item without a match keeps its value and has its flag cleared, so the result speaks of
    // this call alone. With 2 stored and 2.5 agreed, the item becomes 2.5 and is flagged; with 2
    // agreed it is left as it is.
    for (Item& item : items) {
        const auto match = std::ranges::find(agreed, item.*key, agreedKey);
        item.changed = match != agreed.end() && valuesDiffer(item.value, match->value);
        if (item.changed)
            item.value = match->value;
    }
    return std::ranges::any_of(items, &Item::changed);
}

// Cost of one unit of a single product. A quantity of 0 in the note or in a material is replaced
// by the order line's; a step's quantity is used as it is. With a step of 4 by 10, a material of
// 2.5 without a quantity, no agreed quantity and 10 on the line, the result is (40 + 25) / 10 =
// 6.5.
double unitCost(const Launch& launch, double agreedQuantity, double lineQuantity)
{
    const auto orTheLines = [&](double quantity) { return quantity != 0 ? quantity : lineQuantity; };
    // Checked before the sum because the same quantity is the divisor below.
    if (orTheLines(agreedQuantity) == 0)
        throw Error(
            text::format("La comanda collegata alla produzione %d non ha una quantità", launch.production));
    double total = 0;
    for (const TInfoLav& step : launch.steps)
        total += step.value * step.quantity;
    for (const TInfoArt& material : launch.materials)
        total += material.value * orTheLines(material.quantity);
    return roundHalfToEven(3, total / orTheLines(agreedQuantity));
}

/// True when something changed.
bool takeAgreedValues(Launch& launch, const OrderLine::Content& line)
{
    const AgreedValues agreed = agreedValues(line.note, line.item);
    // Both calls change the launch, so each is made in a statement of its own: joined by || the
    // second would be skipped whenever the first returned true. For the same reason takeValues
    // stands before costsChanged in the return below.
    const bool stepsChanged = takeValues(launch.steps, &TInfoLav::code, agreed.steps, &AgreedItem::code);
    const bool materialsChanged =
        takeValues(launch.materials, &TInfoArt::serial, agreed.materials, &AgreedItem::serial);
    const bool costsChanged = stepsChanged || materialsChanged;
    if (launch.products.size() != 1)
        return takeValues(launch.products, &TInfoArt::code, agreed.products, &AgreedItem::code) ||
               costsChanged;

    TInfoArt& product = launch.products.front();
    product.changed = costsChanged;
    // The cost is computed after the steps and materials have taken their new values. If the note
    // lists several products, there is no single quantity to divide by and the value stays as
    // loaded.
    if (costsChanged && agreed.products.size() == 1)
        product.value = unitCost(launch, agreed.products.front().quantity, line.item.quantity);
    return costsChanged;
}

// Keeps references to the warehouse module and the launch, so it must not outlive either.
class LaunchWriter {
public:
    LaunchWriter(SessionCell session, TDataModuleMagF& warehouse, const Launch& launch)
        : transaction_(session->IBDatabase1, db::mask::serverDefault), warehouse_(warehouse), launch_(launch)
    {
    }

    void writeChanges()
    {
        // Steps have no movement and so no commit of their own: their updates are saved with the
        // first material or product written after them, or by the final commit when none follows.
        writeEach(launch_.steps, &LaunchWriter::writeStep);
        writeEach(launch_.materials, &LaunchWriter::writeMaterial);
        writeEach(launch_.products, &LaunchWriter::writeProduct);
        transaction_.commit();
    }

private:
    template <typename Item>
    void writeEach(const std::vector<Item>& items, void (LaunchWriter::*write)(const Item&))
    {
        for (const Item& item : items) {
            if (item.changed)
                (this->*write)(item);
        }
    }

    void writeStep(const TInfoLav& step)
    {
        update(
            "update STOPRODUZLAV set VALORE = :value where CODICEPRODUZ = :production and IDLANCIO = :launch and CODICELAV = :key",
            step.code, step.value, "Errore interno durante l'aggiornamento della lavorazione");
    }

    void writeMaterial(const TInfoArt& material)
    {
        update(
            "update STOPRODUZMATER set VALORE = :value where CODICEPRODUZ = :production and IDLANCIO = :launch and SERIALE = :key",
            material.serial, material.value, "Errore interno durante l'aggiornamento della materia");
        writeMovement(material);
    }

    void writeProduct(const TInfoArt& product)
    {
        // Products take their agreed value by article, but are written by serial, which identifies
        // the one that was made.
        update("update RSTOPRODUZ set VALORE_UNITARIO_DA_COMANDA = :value "
               "where CODICEPRODUZ = :production and IDLANCIOMATER = :launch and SERIALE = :key",
               product.serial, product.value,
               "Errore interno durante l'aggiornamento della produzione prodotto");
        // SERIALI is where syncMaterialValue looks when this product is later used as a material.
        writeSerialValue(
            transaction_, product.serial, product.value,
            text::format("Errore interno durante l'aggiornamento del seriale \"%s\":", product.serial));
        writeMovement(product);
    }

    void writeMovement(const TInfoArt& article)
    {
        writeMovementPrice(transaction_, article.movement.id, article.value,
                           text::format("Errore interno durante l'aggiornamento del movimento ID \"%d\":",
                                        article.movement.id));
        // The recalculation counts committed movements, so the new price must be committed before
        // it starts. Retaining keeps the transaction open for the recalculation that runs on it.
        transaction_.commitRetaining();
        recalculateArticle(warehouse_, transaction_, article.movement, article.code);
    }

    // Shared by the three tables, so each statement must use all of :value, :production, :launch
    // and :key. The key is a step's code or an article's serial.
    void update(const QString& sql, const QString& key, double value, const QString& failure)
    {
        updateOrThrow(
            transaction_, sql,
            {{"value", value}, {"production", launch_.production}, {"launch", launch_.id}, {"key", key}},
            text::format("%s \"%s\" nel lancio produzione %d:", failure, key, launch_.id));
    }

    db::Transaction transaction_;
    TDataModuleMagF& warehouse_;
    const Launch& launch_;
};

} // namespace

bool revalueProduction(SessionCell session, TDataModuleMagF& warehouse, const QString& productSerial)
{
    db::Transaction reading(session->IBDatabase1, db::mask::serverDefault);
    auto launch = findLaunch(session, reading, productSerial);
    // A serial that no launch produced and a launch already in line with its note both end here,
    // without a write.
    if (!launch || !takeAgreedValues(*launch, orderLineOf(reading, *launch)))
        return false;
    // All that is needed is now in the launch, so this transaction ends before the writer opens
    // its own.
    reading.rollback();
    LaunchWriter(session, warehouse, *launch).writeChanges();
    return true;
}

} // namespace torvi::documents
