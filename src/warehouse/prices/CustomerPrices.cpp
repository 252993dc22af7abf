/*
 * Finds what a customer pays by running one of the company's price procedures and copying its
 * outputs into the article. callFor chooses the procedure and its inputs from the session's
 * settings, the sale and what the database declares. callPriceProcedure then fits those inputs to
 * the declared parameters and returns the first row. Lookups for the choice use the session's
 * transaction, while the procedure itself runs on the caller's fresh one.
 */
#include "warehouse/prices/CustomerPrices.h"

#include "platform/firebird/Catalogue.h"
#include "platform/firebird/Columns.h"
#include "platform/text/Format.h"
#include "session/helpers/Numbers.h"
#include "warehouse/prices/PriceList.h"

namespace torvi::warehouse {
namespace {

// Each output of the procedure with the article's field that it fills; all of them are rounded
// alike.
constexpr std::pair<const char*, double TArticolo::*> amounts[] = {
    {"PREZZONETTO", &TArticolo::PrezzoVendita}, {"SCONTOUNO", &TArticolo::Sconto1},
    {"SCONTODUE", &TArticolo::Sconto2},         {"SCONTOTRE", &TArticolo::Sconto3},
    {"PROVVIGIONE", &TArticolo::Provvigione},
};

/// The customer's own band, or else that of whoever gets the invoices.
QString priceBand(db::Transaction& transaction, const QString& customer)
{
    const auto bands = transaction.first("select C.TIPOPREZZO, H.TIPOPREZZO from CLIENTI C "
                                         "left join CLIENTI H on H.CODICE = C.INTESTATARIOFATTURA "
                                         "where C.CODICE = :customer",
                                         {{"customer", customer}});
    // Both columns are called TIPOPREZZO, so they are read by position: 0 is the customer's, 1 the
    // invoice holder's. An empty text or "0" counts as no band, so an own band of "0" with "3" at
    // the invoice holder gives "3". An unknown customer skips the loop and ends with "0".
    for (int index = 0; bands && index < bands->fieldCount(); ++index) {
        if (const QString band = bands->text(index); !band.isEmpty() && band != u"0")
            return band;
    }
    return "0";
}

struct Call {
    QString procedure;
    db::Params inputs;
};

// The names in the inputs must match the parameters of the chosen procedure, because
// callPriceProcedure rejects a name that is not declared.
Call callFor(TTabXForm& session, const Sale& sale, const TArticolo& article)
{
    const db::Params goods = {{"ARTICOLO", article.Codice},
                              {"ESTENSIONE", listedExtension(article.Estensione)},
                              {"QUANTITA", sale.quantity == 0 ? 1 : sale.quantity},
                              {"DATA", sale.date}};
    const db::Param band = {"FASCIA", priceBand(session.IBTransaction1, sale.customer)};
    // -1 stands for a sale without an agent.
    const db::Param agent = {"AGENTE", sale.agent.value_or(-1)};

    // This test comes first, so without the agent procedure the setting for the fast promotions
    // has no effect.
    if (!db::catalogue::hasProcedure(session.IBTransaction1, "TROVAPREZZICONSCONTIAGE"))
        return {"TROVAPREZZICONSCONTI", db::joined(goods, {band})};
    // This variant receives the customer in place of the price band.
    if (session.isOn("DocAbilitaFascePromoVeloci"))
        return {"TROVAPREZZICONSCONTIAGEPV", db::joined(goods, {{"CLIENTE", sale.customer}, agent})};
    return {"TROVAPREZZICONSCONTIAGE", db::joined(goods, {band, agent})};
}

/// A procedure may declare these outputs or not.
void setFreeGoods(TArticolo& article, const db::Record* outputs)
{
    // Falls back to the given value when there is no row, the output is not declared, or it is
    // null. Passing nullptr thus sets all five fields to their "no free goods" values, -1 or
    // empty.
    const auto output = [&](const char* name, const db::Value& none) {
        return outputs && outputs->hasField(name) && !outputs->isNull(name) ? outputs->value(name) : none;
    };
    article.OmaSoglia = output("OMA_SOGLIA", -1).integer();
    article.OmaCodice = output("OMA_CODICE", "").text();
    article.OmaEstensione = output("OMA_ESTENSIONE", "").text();
    article.OmaQuantita = output("OMA_QUANTITA", -1).integer();
    article.OmaMultipli = output("OMA_MULTIPLI", -1).integer();
}

} // namespace

bool applyCustomerPrice(TTabXForm& session, db::Transaction& fresh, const Sale& sale, int decimals,
                        TArticolo& article)
{
    // Comes before the first return, so free goods left from an earlier sale do not survive when
    // no price is found.
    setFreeGoods(article, nullptr);
    if (sale.customer.isEmpty() || !session.isOn("DocAbilitaFasce"))
        return false;

    // Stays outside the try: an error while choosing the procedure reaches the caller, while one
    // from running it gives false.
    const Call call = callFor(session, sale, article);
    fresh.restart();
    try {
        const auto outputs = callPriceProcedure(fresh, call.procedure, call.inputs);
        if (!outputs)
            return false;
        for (const auto& [name, field] : amounts)
            article.*field = Arrotonda(decimals, outputs->number(name));
        setFreeGoods(article, &*outputs);
        return true;
    } catch (const Error&) {
        return false;
    }
}

std::optional<db::Row> callPriceProcedure(db::Transaction& transaction, const QString& procedure,
                                          const db::Params& inputs)
{
    // Firebird takes the arguments of a procedure by position, so they are laid out in declared
    // order. With ARTICOLO, DATA, FASCIA declared and only ARTICOLO and FASCIA given, the call
    // reads (:ARTICOLO, null, :FASCIA).
    const QStringList declared = db::catalogue::procedureParameters(transaction, procedure).inputs;
    QStringList arguments(declared.size(), "null");
    for (const db::Param& input : inputs) {
        // indexOf would give -1 for such a name, so it must be refused before the list is indexed.
        if (!declared.contains(input.name))
            throw Error(text::format("La procedura %s non ha il parametro %s", procedure, input.name));
        arguments[declared.indexOf(input.name)] = u':' + input.name;
    }
    return transaction.first(text::format("execute procedure %s(%s)", procedure, arguments.join(", ")),
                             inputs);
}

} // namespace torvi::warehouse
