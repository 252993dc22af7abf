/*
 * Keeps the user's current warehouse and its latest opening, and forwards the other requests to
 * the functions and short-lived objects of each subject. What it adds is mostly the choice of
 * transaction. Price lists run on the session's IBTransaction1 and so share the caller's pending
 * work, while stock figures are read through the module's own Transazione2, from committed data.
 * MagazzinoCorrente and IDAperturaCorrente belong together: a change of the first must be followed
 * by CheckUltimaApertura(), as SettaMagazzinoCorrente does, or currentPeriod() would pair a
 * warehouse with another one's opening.
 */
#include "warehouse/DMMagF.h"

#include "platform/ui/Messages.h"
#include "warehouse/Handheld.h"
#include "warehouse/articles/Codes.h"
#include "warehouse/prices/PriceHistory.h"
#include "warehouse/prices/Repricing.h"
#include "warehouse/stock/LayoutUpgrade.h"
#include "warehouse/stock/Serials.h"
#include "warehouse/stock/Warehouses.h"

#include <QGuiApplication>
#include <QScreen>

namespace torvi {

using namespace warehouse;

// The opening is looked up from MagazzinoCorrente, so that member must stay declared before
// IDAperturaCorrente: members are initialised in the order of their declaration, not of this list.
// For the same reason the lookups use the parameter, since session_ is declared after them and
// does not exist yet.
TDataModuleMagF::TDataModuleMagF(SessionCell session)
    : CompanySettings(*session), MagazzinoCorrente(userWarehouse(*session)),
      IDAperturaCorrente(latestOpening(session->IBTransaction1, *MagazzinoCorrente)), session_(session),
      Transazione2(session->IBDatabase1, db::mask::noWait, db::View::PerAction)
{
}

// The user's current warehouse and its latest opening

void TDataModuleMagF::SettaMagazzinoCorrente(std::optional<int> Magazzino)
{
    // Stored before the members change, so an exception here leaves the module on its former
    // warehouse and opening.
    setUserWarehouse(*session_, Magazzino);
    MagazzinoCorrente = Magazzino;
    // Must follow the assignment, because the lookup reads MagazzinoCorrente.
    CheckUltimaApertura();
}

std::optional<QString> TDataModuleMagF::VerificaMagazzinoCorrente()
{
    return warehouseProblem(session_->IBTransaction1, MagazzinoCorrente);
}

bool TDataModuleMagF::CheckUltimaApertura()
{
    // A transaction left open by an earlier reading could go on showing the older state and hide
    // an opening committed since.
    Transazione2.restart();
    // Without a warehouse the opening becomes 0, the same value as for a warehouse that has none.
    const int latest = MagazzinoCorrente ? latestOpening(Transazione2, *MagazzinoCorrente) : 0;
    // The exchange stores the new opening and yields the old one for the comparison. With 7 held
    // and 9 found, the member becomes 9 and "9" is written to the setting; on the next call 9
    // equals 9 and nothing is written. The member has therefore already changed when the write
    // below fails.
    if (std::exchange(IDAperturaCorrente, latest) == latest)
        return true;
    return SettaValoreTabX("IDAperturaCorrente", QString::number(latest));
}

QString TDataModuleMagF::DescrizioneMagazzinoCorrente()
{
    return MagazzinoCorrente ? warehouseName(session_->IBTransaction1, *MagazzinoCorrente) : QString();
}

bool TDataModuleMagF::DiagnosticaApertureMag()
{
    Transazione2.rollback(); // a table that it has read could not be dropped
    return upgradeStockLayout(session_->IBTransaction1);
}

// An unset warehouse becomes 0. The end is today's date at the moment of the call, so a period
// that is kept past midnight still ends on the day before.
Period TDataModuleMagF::currentPeriod() const
{
    return {.warehouse = MagazzinoCorrente.value_or(0),
            .opening = IDAperturaCorrente,
            .end = QDate::currentDate()};
}

// Settings

QString TDataModuleMagF::ValoreTabX(const QString& Nome, Scope scope)
{
    return session_->ValoreTabX(Nome, scope);
}

// An empty or null value takes the route of clearSetting, which commits the session's transaction,
// and with it whatever the caller has pending there. The text "0" is not empty and is stored as it
// is.
bool TDataModuleMagF::SettaValoreTabX(const QString& Nome, const QString& Valore, Scope scope)
{
    return Valore.isEmpty() ? clearSetting(*session_, Nome, scope)
                            : session_->SettaValoreTabX(Nome, Valore, scope);
}

// Customer prices

bool TDataModuleMagF::PrezzoArticolo(const Sale& sale, TArticolo& Articolo)
{
    // Decimali was read when the module was made, so a value written later through SettaValoreTabX
    // does not reach this calculation.
    return applyCustomerPrice(*session_, Transazione2, sale, Decimali, Articolo);
}

// Dated price lists

double TDataModuleMagF::PrezzoDaListSc(const ListedArticle& listed, QDate Data)
{
    // The list object lives for this one call and works on IBTransaction1, so prices changed there
    // but not yet committed are taken into account.
    return priceList(listed).priceOn(Data);
}

QDate TDataModuleMagF::VerificaDataInizioValiditaListSc(const ListedArticle& listed, QDate Data)
{
    return priceList(listed).startOn(Data);
}

QDate TDataModuleMagF::ProponiDataFineValiditaListSc(const ListedArticle& listed, QDate Data)
{
    return priceList(listed).proposedEnd(Data);
}

bool TDataModuleMagF::SettaPrezzoInListSc(const ListedArticle& listed, double Prezzo, QDate DataInizio,
                                          QDate DataFine)
{
    return priceList(listed).insert(Prezzo, DataInizio, DataFine);
}

bool TDataModuleMagF::SettaDataFineValiditaListSc(const ListedArticle& listed, QDate DataRiferimento,
                                                  QDate DataFine)
{
    return priceList(listed).close(DataRiferimento, DataFine);
}

bool TDataModuleMagF::ModificaPrezzoInListSc(const ListedArticle& listed, double Prezzo, QDate DataInizio)
{
    return priceList(listed).changePrice(DataInizio, Prezzo);
}

// Prices in the article master

bool TDataModuleMagF::RiassegnaPrezzoVendita(const ArticleKey& article, double Prezzo)
{
    return setSalePrice(*session_, article, Prezzo);
}

bool TDataModuleMagF::RiassegnaPrezzoListinoForn(const ArticleKey& article, double PrezzoListino)
{
    return setSupplierListPrice(*session_, article, PrezzoListino);
}

// Price history

bool TDataModuleMagF::AggiornaStoricoPrezziVendita(const ListedArticle& listed, double Prezzo,
                                                   bool ChiediConferma)
{
    // The SameDay value matters when the list already has a price from today. With 10.00 listed
    // today and 12.00 passed, RestoreArticle keeps 10.00 in the list and puts it back in the
    // article; Ask leaves the decision to the operator.
    return recordPrice(*session_, PriceKind::Sale, listed, Prezzo,
                       ChiediConferma ? SameDay::Ask : SameDay::RestoreArticle);
}

bool TDataModuleMagF::AggiornaStoricoPrezziVenditaForza(const ListedArticle& listed, double Prezzo)
{
    // In the same case, 10.00 listed today and 12.00 passed, the list itself goes to 12.00 and
    // nobody is asked.
    return recordPrice(*session_, PriceKind::Sale, listed, Prezzo, SameDay::ChangeList);
}

bool TDataModuleMagF::AssegnaStoricoPrezziVendita(const ListedArticle& listed, double Prezzo)
{
    // Here the list would stay at 10.00 and the article alone would take 12.00.
    return recordPrice(*session_, PriceKind::Sale, listed, Prezzo, SameDay::ChangeArticle);
}

bool TDataModuleMagF::AggiornaStoricoPrezziPubblico(const ListedArticle& listed, double Prezzo, bool Modifica)
{
    return recordPrice(*session_, PriceKind::Public, listed, Prezzo,
                       Modifica ? SameDay::ChangeList : SameDay::Ignore);
}

bool TDataModuleMagF::SincStoricoVendita(const ListedArticle& listed, double Prezzo, bool Commit)
{
    return reconcilePrice(*session_, PriceKind::Sale, listed, Prezzo, Commit);
}

bool TDataModuleMagF::SincStoricoPubbl(const ListedArticle& listed, double Prezzo, bool Commit)
{
    return reconcilePrice(*session_, PriceKind::Public, listed, Prezzo, Commit);
}

bool TDataModuleMagF::SincStoricoPubblico(const ListedArticle& listed, double Prezzo, bool Commit)
{
    // Passing no kind is what keeps the article's own prices out of it. SincStoricoPubbl, whose
    // name is nearly the same, passes PriceKind::Public and does move one of them, so the two
    // cannot be swapped.
    return reconcilePrice(*session_, std::nullopt, listed, Prezzo, Commit);
}

// Articles from the suppliers' catalogue

Transfer TDataModuleMagF::RiversaArtListinoInAnaMag(int IdListino, const ArticleKey& article,
                                                    const QString& TipoArticolo)
{
    return transferCatalogueRow(*session_, IdListino, article, TipoArticolo);
}

Transfer TDataModuleMagF::RiversaArtMulListinoInAnaMag(int IdDa, int IdA, const QString& TipoArticolo)
{
    return transferCatalogueRows(*session_, IdDa, IdA, TipoArticolo);
}

// Progressives

Outcome TDataModuleMagF::RicalcoloProgMag(const Period& period, const ArticleKey& article)
{
    // The recalculation ends the transaction it is given, so work that the caller has pending on
    // the session's transaction is committed or rolled back along with the row.
    return RicalcoloProgMagTr(period, article, session_->IBTransaction1);
}

Outcome TDataModuleMagF::RicalcoloProgMagTr(const Period& period, const ArticleKey& article,
                                            db::Transaction& Transazione)
{
    // The row comes first and has its own commit, so a failure in the serials cannot undo it. If
    // the row fails, the serials are not touched and its outcome is returned; otherwise the caller
    // gets the outcome of the serials.
    const Outcome row = RicalcoloProgMagV3(period, article, Transazione);
    return row ? rebuildTrackedSerials(*session_, article) : row;
}

Outcome TDataModuleMagF::RicalcoloProgMagV3(const Period& period, const ArticleKey& article,
                                            db::Transaction& Transazione)
{
    // The movements are read through Transazione2 and the row is written on the caller's
    // transaction. Movements that the caller has not committed yet are therefore not counted, even
    // when they are pending on that same transaction.
    return committedStock().rebuild(period, article, Transazione);
}

double TDataModuleMagF::CalcolaQuantitaPresente(const Period& period, const ArticleKey& article)
{
    // The whole set of quantities is worked out for this one figure, so a caller that needs
    // several does better to call CalcoloQtaDaMovMag once.
    return CalcoloQtaDaMovMag(period, article).present;
}

Quantities TDataModuleMagF::CalcoloQtaDaMovMag(const Period& period, const ArticleKey& article)
{
    return committedStock().quantities(period, article);
}

OpenOrders TDataModuleMagF::CalcoloQtaDaMovOrd(const Period& period, const ArticleKey& article)
{
    return committedStock().openOrders(period, article);
}

QDate TDataModuleMagF::TrovaUltimaDataVendita(int Magazzino, const ArticleKey& article)
{
    // The ledger returns both dates together; TrovaUltimaDataAcquisto repeats the same request for
    // the other one.
    return committedStock().ledger().lastDates(Magazzino, article).sale;
}

QDate TDataModuleMagF::TrovaUltimaDataAcquisto(int Magazzino, const ArticleKey& article)
{
    return committedStock().ledger().lastDates(Magazzino, article).purchase;
}

double TDataModuleMagF::TrovaUltimoPrezzoAcquisto(int Magazzino, const ArticleKey& article, QDate Data)
{
    return committedStock().ledger().purchasePrice(Magazzino, article, Data);
}

AveragePrice TDataModuleMagF::CalcolaPrezzoMedioProdotto(const Period& period, const ArticleKey& article)
{
    return committedStock().averagePrice(period, article);
}

AveragePrice TDataModuleMagF::PrezzoMedioPerPeriodo(const Period& period, const ArticleKey& article)
{
    return committedStock().averageOfPeriod(period, article);
}

AveragePrice TDataModuleMagF::PrezzoMedioPerMovimento(const Period& period, const ArticleKey& article,
                                                      bool Ponderato)
{
    return committedStock().averageByMovement(period, article, Ponderato);
}

QString TDataModuleMagF::RecuperaUbicazione(const Period& period, const ArticleKey& article)
{
    return committedStock().earlierLocation(period, article);
}

double TDataModuleMagF::DecodificaGiacenzaIniziale(const Period& period, const ArticleKey& article)
{
    // Quantity and price of the opening come from one request, which DecodificaPrezzoMedioIniziale
    // makes again for the price.
    return committedStock().opening(period, article).quantity;
}

double TDataModuleMagF::DecodificaPrezzoMedioIniziale(const Period& period, const ArticleKey& article)
{
    return committedStock().opening(period, article).price;
}

double TDataModuleMagF::DecodificaQUtile(const ArticleKey& article)
{
    // The module passes itself for the settings it inherits, whose switches, such as SommaOrdF,
    // decide what counts besides the stock on hand.
    return usableQuantity(session_->IBDatabase1, *this, currentPeriod(), article);
}

double TDataModuleMagF::DecodificaQUtileMag(const ArticleKey& article, int Magazzino, int IDApertura)
{
    // The period gets no end date here and keeps the default of its type, whereas DecodificaQUtile
    // ends it today through currentPeriod().
    return usableQuantity(session_->IBDatabase1, *this, {Magazzino, IDApertura}, article);
}

// Serials

void TDataModuleMagF::RicalcolaSerialiArticolo(const ArticleKey& article)
{
    recalculateSerialsOf(session_->IBDatabase1, article);
}

void TDataModuleMagF::RicalcolaSeriale(const QString& Seriale)
{
    recalculateSerial(session_->IBDatabase1, Seriale);
}

void TDataModuleMagF::RicalcolaSerialeV2(const QString& Seriale, db::Transaction& Transazione)
{
    // The work stays in the caller's transaction and lasts only if the caller commits it.
    recalculateSerial(Transazione, Seriale);
}

int TDataModuleMagF::ValoreStdCompSeriali()
{
    return serialLayout(*session_);
}

// Stock by location

bool TDataModuleMagF::CalcoloUbicazioneGiacenze(const Location& location, const ArticleKey& article)
{
    return recalculateLocation(*session_, location, article);
}

bool TDataModuleMagF::CalcoloUbicazioneGiacenzeV2(const Location& location, const ArticleKey& article,
                                                  db::Transaction& Transazione)
{
    return recalculateLocationOn(Transazione, *session_, location, article);
}

bool TDataModuleMagF::CalcoloGiacenze(int Magazzino, const ArticleKey& article)
{
    return recalculateLocations(*session_, Transazione2, Magazzino, article);
}

// Codes

QChar TDataModuleMagF::CalcolaDigitEAN(const QString& Codice)
{
    return eanCheckDigit(Codice);
}

QString TDataModuleMagF::ApplicaDigitEAN(const QString& Codice)
{
    // The digit is appended without looking at what is there, so the code must come without one: a
    // code that already has its check digit would get a second.
    return Codice + eanCheckDigit(Codice);
}

QString TDataModuleMagF::CreaCodiceRandom(int Lunghezza)
{
    return randomCode(Lunghezza);
}

QString TDataModuleMagF::GeneraCodiceRandom(int Lunghezza)
{
    return registerRandomCode(*session_, Transazione2, Lunghezza);
}

std::optional<QString> TDataModuleMagF::GeneraCodice3RandomDaCodice1(const QString& Codice1)
{
    // The empty optional means that this customisation is not in force, not that the article lacks
    // a code, so callers must test it before using the text.
    if (ModelloPersonalizzazioni != u"BIXA2012") {
        ui::warn("Attenzione: personalizzazione GeneraCodice3Random non trovata");
        return std::nullopt;
    }
    const QString stored = storedThirdCode(session_->IBTransaction1, Codice1);
    // A stored third code wins, so an article that has one keeps it; only without one is a new
    // code of length 5 generated.
    return stored.isEmpty() ? GeneraCodiceRandom(5) : stored;
}

QString TDataModuleMagF::EscapeNomeFile(const QString& Nome)
{
    return escapedFileName(Nome);
}

// Details to show

QString TDataModuleMagF::ComponiNomeOperazione(const QString& Causale, const QString& RifNumDoc,
                                               QDate RifDataDoc)
{
    return operationName(session_->IBTransaction1, Causale, RifNumDoc, RifDataDoc);
}

PurchaseCost TDataModuleMagF::CalcolaInformazioniAggiuntive(const ArticleKey& article)
{
    // Only the warehouse of the period is used; going through currentPeriod() turns an unset one
    // into 0.
    return lastPurchaseCost(session_->IBDatabase1, currentPeriod().warehouse, article);
}

TCatenaLunt TDataModuleMagF::ComponiCatenaLunt(const QString& Codice)
{
    return predecessorChain(session_->IBTransaction1, Codice);
}

int TDataModuleMagF::CoefficienteTerminalino()
{
    // Needs a running QGuiApplication with a screen, because the primary screen is dereferenced.
    // Its size is in device-independent pixels.
    return handheldCoefficient(*session_, QGuiApplication::primaryScreen()->size());
}

} // namespace torvi
