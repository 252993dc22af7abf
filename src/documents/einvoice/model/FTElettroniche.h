#pragma once

#include "documents/einvoice/model/Codes.h"
#include "documents/instalments/Scadenza.h"

#include <map>

/// One FatturaPA document in memory. The host writes the XML file from it, and fills it from a received one.
/// Nothing here checks the content. A date that is not given is a null date.
namespace torvi {

/// In place of one of the company's VAT codes.
constexpr int noVatCode = -1;

struct TFTE_Trasmittente {
    QString IdPaese, IdCodice, Telefono, Email;
};

/// The seller. `IdCodice` is the VAT number.
struct TFTE_Cedente {
    QString IdCodice, CodiceFiscale, Denominazione, Nome, Cognome;
    fte::TaxRegime RegimeFiscale{};
    QString Indirizzo, CAP, Comune, Provincia, Nazione, NumeroCivico;
};

struct TFTE_Rappresentante {
    QString Campo1, Campo2, Campo3, Campo4, Campo5, Campo6;
};

/// The buyer.
struct TFTE_Cessionario {
    QString IdCodice, CodiceFiscale, Denominazione, Nome, Cognome;
    QString Indirizzo, CAP, Comune, Provincia, Nazione;
    QString CodiceDestinatario, PECDestinatario, NumeroCivico;
};

struct TFTE_Riga {
    int NumeroLinea = 0;
    QString CodiceTipo;   ///< The kind of article code,
    QString CodiceValore; ///< and the code.
    QString Descrizione;
    double Quantita = 0;
    QString UnitaMisura;
    double PrezzoUnitario = 0;
    double Sconto1 = 0, Sconto2 = 0, Sconto3 = 0; ///< Percentages, in cascade.
    double PrezzoTotale = 0;
    double AliquotaIVA = 0;
    fte::VatNature Natura{};
    QString NumeroDDT;
    QDate DataDDT;
    int CodiceIVA = 0; ///< Of a received line: the company's VAT code, or `noVatCode`.
    QString TestoLibero;
    bool RigaDescrittiva = false; ///< It carries text only.
    bool RigaEnasarco = false;    ///< It is the notice of the agents' fund.
    QString NumeroOrdine;
    QDate DataOrdine;
    QString NumeroFatturaCollegata;
    QDate DataFatturaCollegata;
    QString RiferimentoFatturaCollegata;
    QString ProtocolloIntento;
    QDate DataProtocolloIntento;
    QString CodiceCIG;
};

/// A document that some lines refer to.
struct TFTE_RifDocColl {
    QString IdDocumento;
    QDate Data;
    std::vector<int> NumeriLinea;
    QString CodiceCIG; ///< Of an order, as its first line gave it.
};

struct TFTE_RiepilogoIVA {
    double AliquotaIVA = 0;
    fte::VatNature Natura{};
    double SpeseAccessorie = 0;
    double ImponibileImporto = 0;
    double Imposta = 0;
    fte::VatLiability EsigibilitaIVA{};
    QString RiferimentoNormativo;
};

struct TFTE_RiepilogoPagamenti {
    fte::PaymentTerms CondizioniPagamento{};
    QString TestoLibero1;
    fte::PaymentMethod ModalitaPagamento{};
    double ImportoPagamento = 0;
    QDate DataScadenzaPagamento;
    QString IBAN, TestoLibero2, TestoLibero3, TestoLibero4, IstitutoFinanziario, DescrizionePagamento;
};

namespace fte {

/// The documents of one kind that the lines refer to, in the order of their first lines.
class References {
public:
    /// Without both a number and a date there is no reference.
    void add(int line, const QString& number, QDate date, const QString& cig = {});

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    std::size_t size() const { return entries_.size(); }
    const TFTE_RifDocColl& operator[](std::size_t index) const { return entries_.at(index); }

private:
    std::vector<TFTE_RifDocColl> entries_;
    std::map<std::pair<QString, QDate>, std::size_t> positions_;
};

} // namespace fte

struct TFTE_Documento {
    void Azzera() { *this = {}; }

    /// A line without a positive number takes its position; its references are filed.
    void AggiungiRiga(TFTE_Riga Riga);
    void ImpostaRighe(std::vector<TFTE_Riga> Nuove);
    void SvuotaRighe();
    int NumeroRighe() const { return static_cast<int>(Righe.size()); }
    /// From 0.
    TFTE_Riga& RigaN(int Indice) { return Righe.at(Indice); }
    const TFTE_Riga& RigaN(int Indice) const { return Righe.at(Indice); }

    void AggiungiRiepilogoIVA(TFTE_RiepilogoIVA Riga) { RiepilogoIVA.push_back(std::move(Riga)); }
    void ImpostaRiepilogoIVA(std::vector<TFTE_RiepilogoIVA> Nuove) { RiepilogoIVA = std::move(Nuove); }
    void SvuotaRiepilogoIVA() { RiepilogoIVA.clear(); }

    void AggiungiPagamento(TFTE_RiepilogoPagamenti Rata) { Pagamenti.push_back(std::move(Rata)); }
    void ImpostaPagamenti(std::vector<TFTE_RiepilogoPagamenti> Nuovi) { Pagamenti = std::move(Nuovi); }
    void SvuotaPagamenti() { Pagamenti.clear(); }

    std::vector<TFTE_Riga> Righe;
    fte::References RifOrdini, RifFattureCollegate, RifDDT;
    std::vector<TFTE_RiepilogoIVA> RiepilogoIVA; ///< A row for each rate, nature and legal reference.
    std::vector<TFTE_RiepilogoPagamenti> Pagamenti;

    TFTE_Trasmittente Trasmittente;
    TFTE_Cedente Cedente;
    TFTE_Rappresentante Rappresentante;
    TFTE_Cessionario Cessionario;

    int ProgressivoInvio = 0;
    fte::Kind TipoDocumento{};
    QString Divisa;
    QDate Data;
    QString Numero;
    bool BolloVirtuale = false;
    double ImportoBollo = 0;
    double ImportoTotaleDocumento = 0;
    bool IndicatoreLibero1 = false; ///< This and the other free fields are the host's to use.

    fte::WithholdingKind TipoRitenuta{};
    double ImportoRitenuta = 0;
    double AliquotaRitenuta = 0;
    fte::WithholdingReason CausalePagamento{};

    double Arrotondamento = 0;
    double ImportoEnasarco = 0;
    double AliquotaEnasarco = 0;
    double ImportoLibero = 0;
    bool IndicatoreLibero2 = false;
    bool QualificaRigheDescr = false; ///< Text lines are to be marked as such in the file.
    QString DicituraLetteraIntento;

    // The pension-fund contribution of a received invoice
    fte::PensionFund TipoCassa{};
    double AliquotaIVACassa = 0;
    double ImportoContributoCassa = 0;
    double AlCassa = 0;
    fte::VatNature NaturaCassa{};
    qint16 CodiceIVACassa = noVatCode;
    double ImponibileCassa = 0;
    bool RitenutaCassa = false;
    QString RiferimentoAmministrazioneCassa;

    ArrayOfScadenze Scadenze; ///< Of a received invoice.
    QString TestoLibero;
    QString Causale;
    bool BloccoNatureObsolete = false; ///< N2, N3 and N6, which now have sub-codes, are to be refused.
    double ScontoMaggiorazione = 0;

    QString NumeroFatturaEsteraCollegata; ///< The foreign invoice that a TD17 or TD18 integrates.
    QDate DataFatturaEsteraCollegata;
    fte::TaxPeriod RegimeImpostaTD22{};
    QString NumeroFatturaRettificata; ///< The invoice that a TD07, TD08 or TD09 refers to.
    QDate DataFatturaRettificata;
    QString ElementiRettificati;

    bool AnomaliaScadenze = false; ///< The received kind of payment is not the supplier's usual one.
};

} // namespace torvi
