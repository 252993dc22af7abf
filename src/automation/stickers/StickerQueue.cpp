/*
 * Keeps the queue of stickers in a memory dataset and fills it from ORDC and its rows in
 * RIGHEORDC. A barcode passes the check for duplicates, then LeggiStickInfo finds its order and
 * sums its pairs, and only then is a row added; the method stickers turns the rows back into plain
 * structures for printing and counting.
 */
#include "automation/stickers/StickerQueue.h"

#include "platform/firebird/Transaction.h"
#include "platform/text/Format.h"

namespace torvi {
namespace {

using enum db::FieldType;

// A longer barcode would be printed cut short, and would then scan as another one.
constexpr int longestBarcode = 15;

} // namespace

TStickInfo LeggiStickInfo(db::Connection& company, const QString& Barcode)
{
    db::Transaction transaction(company, db::mask::serverDefault);
    const auto order = transaction.first(R"(
        select NDOCUMENTO, NUMEROORDINECLI,
            (select first 1 CODICEARTICOLO from RIGHEORDC
             where CODICEDOCUMENTO = ORDC.ID and CODICEARTICOLO is not null order by NRIGA) as ARTICOLO,
            (select sum(QUANTITAINCIFRE) from RIGHEORDC where CODICEDOCUMENTO = ORDC.ID) as PAIA
        from ORDC where TIPORICHIESTA = :barcode)",
                                         {{"barcode", Barcode}});
    // A barcode of 16 characters gets the same refusal as an unknown one, even when an order
    // carries it.
    if (!order || Barcode.size() > longestBarcode)
        throw Error(text::format("Nessuna bolla trovata con barcode %s", Barcode));
    // Null means that the order has no rows, or none with an article code. Otherwise the article
    // is that of the lowest NRIGA with a code, while the pairs are summed over all the rows.
    if (order->isNull("ARTICOLO"))
        throw Error(text::format("Bolla barcode %s senza articoli", Barcode));
    return {.Barcode = Barcode,
            .NumeroBolla = order->text("NDOCUMENTO"),
            .NumeroOrdCli = order->text("NUMEROORDINECLI"),
            .Articolo = order->text("ARTICOLO"),
            .Paia = order->integer("PAIA")};
}

StickerQueue::StickerQueue(db::Connection& company)
    : ClientDataSet({{"Barcode", Text, longestBarcode},
                     {"NumeroBolla", Text, 12},
                     {"NumeroOrdCli", Text, 20},
                     {"Articolo", Text, 20},
                     {"Paia", Integer}}),
      company_(company)
{
}

void StickerQueue::AggiungiStick(const QString& Barcode)
{
    if (ClientDataSet.locate({{"Barcode", Barcode}}))
        throw Error("Stick bolla già aggiunto");
    // This throws before anything is appended, so a refused barcode leaves the queue's rows as
    // they were.
    const TStickInfo sticker = LeggiStickInfo(company_, Barcode);
    ClientDataSet.appendRow({{"Barcode", sticker.Barcode},
                             {"NumeroBolla", sticker.NumeroBolla},
                             {"NumeroOrdCli", sticker.NumeroOrdCli},
                             {"Articolo", sticker.Articolo},
                             {"Paia", sticker.Paia}});
}

std::vector<TStickInfo> StickerQueue::stickers() const
{
    std::vector<TStickInfo> all;
    for (int row = 0; row < ClientDataSet.fetchedRows(); ++row) {
        const auto cell = [&](db::FieldKey field) {
            return ClientDataSet.cell(row, field.in(ClientDataSet.fields()));
        };
        // The values go by position into TStickInfo, in the order in which it declares its
        // members. Four of them are text, so a swap would compile unnoticed.
        all.push_back({cell("Barcode").text(), cell("NumeroBolla").text(), cell("NumeroOrdCli").text(),
                       cell("Articolo").text(), cell("Paia").integer()});
    }
    return all;
}

int TotalePaia(const std::vector<TStickInfo>& stickers)
{
    int total = 0;
    for (const TStickInfo& sticker : stickers)
        total += sticker.Paia;
    return total;
}

} // namespace torvi
