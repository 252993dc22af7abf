/*
 * Keeps dated price lists in step with article prices. recordPrice enters a new price from today
 * through a PriceChange, which closes the row in force, adds the new one, and follows the caller's
 * SameDay choice when a row already starts today. reconcilePrice compares an article with its list
 * and changes whichever side has to follow. The work runs on the session's IBTransaction1,
 * committed only after success.
 */
#include "warehouse/prices/PriceHistory.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "warehouse/prices/Repricing.h"

namespace torvi::warehouse {
namespace {

struct Failures {
    const char* closing;
    const char* listing;
};
constexpr Failures ofSalePrice = {
    "Errore interno durante il settaggio della data fine validità per il prezzo vendita in vigore",
    "Errore interno durante l'inserimento del prezzo vendita nel listino"};
constexpr Failures ofPublicPrice = {
    "Errore interno durante il settaggio della data fine validità per il prezzo al pubblico in vigore",
    "Errore interno durante l'inserimento del prezzo al pubblico nel listino"};

// Passes the result through, so a step can be carried out, reported and returned in one
// expression.
bool reported(bool succeeded, const char* failure)
{
    if (!succeeded)
        ui::showError(failure);
    return succeeded;
}

// One change of one price, used for a single call of record. It keeps a reference to the session,
// which must outlive it.
class PriceChange {
public:
    PriceChange(TTabXForm& session, PriceKind kind, const ListedArticle& listed, double price)
        : session_(session), failures_(kind == PriceKind::Sale ? ofSalePrice : ofPublicPrice),
          list_(session.IBTransaction1, listed), article_(listed.article), price_(price)
    {
    }

    bool record(SameDay sameDay)
    {
        const QDate start = list_.startOn(today_);
        // A row that starts today cannot be closed yesterday, as it would end before it begins, so
        // this case is handled apart.
        if (start == today_)
            return changeAgain(sameDay);
        // A row without a start is the list's standing price: it stays open, behind the dated ones.
        if (start.isValid() && !reported(list_.close(today_, today_.addDays(-1)), failures_.closing))
            return false;
        return reported(list_.insert(price_, today_, list_.proposedEnd(today_)), failures_.listing);
    }

private:
    // Returns whether the chosen action succeeded; Ignore does nothing and counts as success.
    bool changeAgain(SameDay sameDay)
    {
        switch (sameDay) {
        case SameDay::ChangeList:
            return reported(list_.changePrice(today_, price_), failures_.listing);
        // The list keeps its price and the article takes it over; ChangeArticle does the reverse
        // of neither, giving the article the new price while the list stays as it is.
        case SameDay::RestoreArticle:
            return giveArticle(list_.priceOn(today_));
        case SameDay::Ask:
            // Calls itself once at most, since the answer is turned into one of the two other
            // choices.
            return changeAgain(operatorConfirms() ? SameDay::ChangeList : SameDay::RestoreArticle);
        case SameDay::ChangeArticle:
            return giveArticle(price_);
        case SameDay::Ignore:
            break;
        }
        return true;
    }

    bool operatorConfirms()
    {
        return ui::confirm(
            text::format(
                "Nel listino è già presente il prezzo vendita %s con data inizio validità %s. Confermi cambio prezzo?",
                text::number(list_.priceOn(today_)), text::date(today_)),
            ui::Message::Kind::Warning);
    }

    bool giveArticle(double salePrice)
    {
        return reported(setSalePrice(session_, article_, salePrice),
                        "Errore interno durante la riassegnazione del prezzo vendita");
    }

    TTabXForm& session_;
    Failures failures_;
    PriceList list_;
    ArticleKey article_;
    double price_;
    // Read once, so that the end of the old row and the start of the new one fit together even if
    // midnight passes during the operator's question.
    QDate today_ = QDate::currentDate();
};

} // namespace

bool recordPrice(TTabXForm& session, PriceKind kind, const ListedArticle& listed, double price,
                 SameDay sameDay)
{
    if (!PriceChange(session, kind, listed, price).record(sameDay))
        return false;
    // Reached with SameDay::Ignore as well, so other work pending on the session's transaction is
    // committed then too.
    session.IBTransaction1.commitRetaining();
    return true;
}

bool reconcilePrice(TTabXForm& session, std::optional<PriceKind> kind, const ListedArticle& listed,
                    double price, bool commit)
{
    const QDate today = QDate::currentDate();
    PriceList list(session.IBTransaction1, listed);
    // 0 is taken to mean that the list has no price for today.
    const double inForce = list.priceOn(today);

    bool done = true;
    // A list without a price is opened with the article's, unless that is zero, negative or too
    // small to matter. A price in the list, in contrast, prevails over the article's. The two are
    // compared as formatted text, so differences that do not show in it cause no update. Without a
    // kind the article is left alone.
    if (inForce == 0 && price > 0.0000001)
        done = list.insert(price, today, list.proposedEnd(today));
    else if (inForce != 0 && kind && text::number(inForce) != text::number(price))
        done =
            (kind == PriceKind::Sale ? setSalePrice : setSupplierListPrice)(session, listed.article, inForce);

    // done is also true when nothing had to change, so the commit then still takes place. With
    // commit off, the changes stay pending for the caller.
    if (done && commit)
        session.IBTransaction1.commitRetaining();
    return done;
}

} // namespace torvi::warehouse
