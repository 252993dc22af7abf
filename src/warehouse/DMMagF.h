#pragma once

#include "warehouse/Articolo.h"
#include "warehouse/CompanySettings.h"
#include "warehouse/articles/CatalogueTransfer.h"
#include "warehouse/articles/Predecessors.h"
#include "warehouse/prices/CustomerPrices.h"
#include "warehouse/prices/PriceList.h"
#include "warehouse/stock/CommittedStock.h"
#include "warehouse/stock/Locations.h"
#include "warehouse/stock/MovementDetails.h"

namespace torvi {

/// The warehouse data module: stock, prices and article codes. The company's settings, such as `Decimali`,
/// are read once, when it is made; it throws when one of them is malformed.
///
/// This is a facade. What each operation does, and on which transaction, is told in its subject's header.
class TDataModuleMagF : public warehouse::CompanySettings {
public:
    using ArticleKey = warehouse::ArticleKey;
    using ListedArticle = warehouse::ListedArticle;
    using Period = warehouse::Period;

    explicit TDataModuleMagF(SessionCell session);

    // The user's current warehouse and its latest opening
    /// Stores the choice among the user's parameters, and looks the opening up again.
    void SettaMagazzinoCorrente(std::optional<int> Magazzino);
    /// What to tell the operator, or nothing when a valid warehouse is set.
    [[nodiscard]] std::optional<QString> VerificaMagazzinoCorrente();
    /// Takes up an opening made since; false when the setting that records it could not be written.
    bool CheckUltimaApertura();
    QString DescrizioneMagazzinoCorrente();
    /// Brings an older database up to date, asking first (stock/LayoutUpgrade.h).
    bool DiagnosticaApertureMag();
    /// From the current opening of the current warehouse to today.
    Period currentPeriod() const;

    // Settings
    QString ValoreTabX(const QString& Nome, Scope scope = Scope::Company);
    /// As the session's, except that an empty value is always stored as null.
    bool SettaValoreTabX(const QString& Nome, const QString& Valore, Scope scope = Scope::Company);

    // Customer prices (prices/CustomerPrices.h)
    bool PrezzoArticolo(const warehouse::Sale& sale, TArticolo& Articolo);

    // Dated price lists (prices/PriceList.h), on the session's transaction
    double PrezzoDaListSc(const ListedArticle& listed, QDate Data);
    QDate VerificaDataInizioValiditaListSc(const ListedArticle& listed, QDate Data);
    QDate ProponiDataFineValiditaListSc(const ListedArticle& listed, QDate Data);
    bool SettaPrezzoInListSc(const ListedArticle& listed, double Prezzo, QDate DataInizio, QDate DataFine);
    bool SettaDataFineValiditaListSc(const ListedArticle& listed, QDate DataRiferimento, QDate DataFine);
    bool ModificaPrezzoInListSc(const ListedArticle& listed, double Prezzo, QDate DataInizio);

    // Prices in the article master (prices/Repricing.h)
    bool RiassegnaPrezzoVendita(const ArticleKey& article, double Prezzo);
    bool RiassegnaPrezzoListinoForn(const ArticleKey& article, double PrezzoListino);

    // Price history (prices/PriceHistory.h). These four differ in what a second change in one day does:
    /// the list keeps its price and the article takes it back, unless the operator is asked and confirms;
    bool AggiornaStoricoPrezziVendita(const ListedArticle& listed, double Prezzo, bool ChiediConferma);
    /// the list takes the new price;
    bool AggiornaStoricoPrezziVenditaForza(const ListedArticle& listed, double Prezzo);
    /// only the article takes it;
    bool AssegnaStoricoPrezziVendita(const ListedArticle& listed, double Prezzo);
    /// with Modifica the list takes it, and without nothing changes.
    bool AggiornaStoricoPrezziPubblico(const ListedArticle& listed, double Prezzo, bool Modifica);
    // These three differ in which of the article's prices follows the list:
    /// its sale price;
    bool SincStoricoVendita(const ListedArticle& listed, double Prezzo, bool Commit);
    /// its supplier's list price;
    bool SincStoricoPubbl(const ListedArticle& listed, double Prezzo, bool Commit);
    /// none.
    bool SincStoricoPubblico(const ListedArticle& listed, double Prezzo, bool Commit);

    // Articles from the suppliers' catalogue (articles/CatalogueTransfer.h)
    [[nodiscard]] warehouse::Transfer RiversaArtListinoInAnaMag(int IdListino, const ArticleKey& article,
                                                                const QString& TipoArticolo);
    [[nodiscard]] warehouse::Transfer RiversaArtMulListinoInAnaMag(int IdDa, int IdA,
                                                                   const QString& TipoArticolo);

    // Progressives, from committed movements only (stock/CommittedStock.h).
    // For a batch, or inside a unit of work, there is stock/RicalcolatoreProgressivi.h.
    /// `RicalcoloProgMagTr` on the session's transaction.
    [[nodiscard]] warehouse::Outcome RicalcoloProgMag(const Period& period, const ArticleKey& article);
    /// `RicalcoloProgMagV3`, then the article's serials if they are tracked; the row stays when those fail.
    [[nodiscard]] warehouse::Outcome RicalcoloProgMagTr(const Period& period, const ArticleKey& article,
                                                        db::Transaction& Transazione);
    /// Rewrites the article's row, and commits the transaction or rolls it back.
    [[nodiscard]] warehouse::Outcome RicalcoloProgMagV3(const Period& period, const ArticleKey& article,
                                                        db::Transaction& Transazione);
    double CalcolaQuantitaPresente(const Period& period, const ArticleKey& article);
    warehouse::Quantities CalcoloQtaDaMovMag(const Period& period, const ArticleKey& article);
    warehouse::OpenOrders CalcoloQtaDaMovOrd(const Period& period, const ArticleKey& article);
    QDate TrovaUltimaDataVendita(int Magazzino, const ArticleKey& article);
    QDate TrovaUltimaDataAcquisto(int Magazzino, const ArticleKey& article);
    double TrovaUltimoPrezzoAcquisto(int Magazzino, const ArticleKey& article, QDate Data);
    warehouse::AveragePrice CalcolaPrezzoMedioProdotto(const Period& period, const ArticleKey& article);
    warehouse::AveragePrice PrezzoMedioPerPeriodo(const Period& period, const ArticleKey& article);
    warehouse::AveragePrice PrezzoMedioPerMovimento(const Period& period, const ArticleKey& article,
                                                    bool Ponderato);
    QString RecuperaUbicazione(const Period& period, const ArticleKey& article);
    double DecodificaGiacenzaIniziale(const Period& period, const ArticleKey& article);
    double DecodificaPrezzoMedioIniziale(const Period& period, const ArticleKey& article);
    /// The usable quantity in the current warehouse and opening.
    double DecodificaQUtile(const ArticleKey& article);
    double DecodificaQUtileMag(const ArticleKey& article, int Magazzino, int IDApertura);

    // Serials (stock/Serials.h). These throw when they fail.
    void RicalcolaSerialiArticolo(const ArticleKey& article);
    void RicalcolaSeriale(const QString& Seriale);
    /// Leaves the transaction to the caller.
    void RicalcolaSerialeV2(const QString& Seriale, db::Transaction& Transazione);
    int ValoreStdCompSeriali();

    // Stock by location (stock/Locations.h)
    bool CalcoloUbicazioneGiacenze(const warehouse::Location& location, const ArticleKey& article);
    bool CalcoloUbicazioneGiacenzeV2(const warehouse::Location& location, const ArticleKey& article,
                                     db::Transaction& Transazione);
    bool CalcoloGiacenze(int Magazzino, const ArticleKey& article);

    // Codes (articles/Codes.h)
    static QChar CalcolaDigitEAN(const QString& Codice);
    static QString ApplicaDigitEAN(const QString& Codice);
    static QString CreaCodiceRandom(int Lunghezza);
    QString GeneraCodiceRandom(int Lunghezza);
    /// The article's third code, or else a new random one. Only the model "BIXA2012" has such codes: for any
    /// other, the operator is warned and there is none.
    std::optional<QString> GeneraCodice3RandomDaCodice1(const QString& Codice1);
    static QString EscapeNomeFile(const QString& Nome);

    // Details to show (stock/MovementDetails.h, articles/Predecessors.h, Handheld.h)
    QString ComponiNomeOperazione(const QString& Causale, const QString& RifNumDoc, QDate RifDataDoc);
    /// In the current warehouse.
    warehouse::PurchaseCost CalcolaInformazioniAggiuntive(const ArticleKey& article);
    TCatenaLunt ComponiCatenaLunt(const QString& Codice);
    int CoefficienteTerminalino();

    /// 0 for a user who has never chosen one.
    std::optional<int> MagazzinoCorrente;
    /// 0 when the warehouse has no opening.
    int IDAperturaCorrente = 0;

private:
    warehouse::PriceList priceList(const ListedArticle& listed) { return {session_->IBTransaction1, listed}; }
    warehouse::CommittedStock committedStock() { return {*session_, Transazione2}; }

    SessionCell session_;
    /// Restarted by whatever must read only, and all, that is committed.
    db::Transaction Transazione2;
};

} // namespace torvi
