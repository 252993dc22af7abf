#include "documents/rows/Rows.h"

#include "documents/rows/Articles.h"
#include "documents/rows/Discounts.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Numbers.h"

#include <cmath>

namespace torvi::documents {
namespace {

double finiteOr(double value, double fallback)
{
    return std::isfinite(value) ? value : fallback;
}

bool hasAgent(const db::Dataset& rows)
{
    return !rows.text("AGENTE").isEmpty();
}

void refuseArticle(SessionCell session, const QString& message, db::Dataset& rows)
{
    playErrorSound(session);
    ui::warn(message);
    rows.edit();
    rows.set("CODICEARTICOLO", db::null);
    rows.set("ESTENSIONECODICE", db::null);
}

void writeSellingPrice(TDataModuleMagF& warehouse, TArticolo article, db::Dataset& rows,
                       const RowEntry& entry)
{
    warehouse.PrezzoArticolo({.customer = entry.customer,
                              .date = entry.date,
                              .quantity = rows.number("QUANTITAINCIFRE"),
                              .agent = hasAgent(rows) ? rows.integer("AGENTE") : entry.agent},
                             article);
    rows.set("PREZZOUNITARIO", article.PrezzoVendita);
    rows.set("SCONTO", article.Sconto1);
    rows.set("SCONTO2", article.Sconto2);
    rows.set("SCONTO3", article.Sconto3);
    if (entry.party != Party::Customer)
        return;
    if (article.Provvigione > 0.01)
        rows.set("PERCPROVVIGIONE", article.Provvigione);
    if (!hasAgent(rows) && rows.tag == 1)
        rows.set("AGENTE", entry.agent);
}

} // namespace

double rowAmount(const RowFigures& figures, int decimals)
{
    const long double gross = finiteOr(figures.price * figures.quantity, 0);
    double discount = figures.discount1;
    for (const double next : {figures.discount2, figures.discount3})
        discount = finiteOr(cascaded(discount, next), discount);
    return Arrotonda(decimals, gross - gross * discount / 100);
}

void writeRowAmount(db::Dataset& rows, int decimals)
{
    const RowFigures figures = {rows.number("PREZZOUNITARIO"), rows.number("QUANTITAINCIFRE"),
                                rows.number("SCONTO"), rows.number("SCONTO2"), rows.number("SCONTO3")};
    rows.edit();
    rows.set("IMPORTO", rowAmount(figures, decimals));
}

bool attachArticle(SessionCell session, TDataModuleMagF& warehouse, const QString& code,
                   const QString& extension, db::Dataset& rows, const RowEntry& entry)
{
    if (code.isEmpty() || entry.codeIsReadOnly)
        return true;
    const auto [article, message] = findArticle(session, warehouse, code, extension);
    if (!article) {
        if (!message.isEmpty())
            refuseArticle(session, message, rows);
        return false;
    }

    rows.edit();
    rows.set("DESCRIZIONE", article->Descrizione1);
    rows.set("UDM", article->Udm);
    rows.set("CODIVA", entry.vatCode.value_or(article->CodIva));
    if (entry.party == Party::Supplier)
        rows.set("PREZZOUNITARIO", article->PrezzoAcquistoNetto);
    else
        writeSellingPrice(warehouse, *article, rows, entry);
    if (session->isOn("Qta1Auto"))
        rows.set("QUANTITAINCIFRE", 1);
    writeRowAmount(rows, warehouse.Decimali);
    return true;
}

} // namespace torvi::documents
