#pragma once

#include <QString>

/// The FatturaPA codes, with the numbers that the product family gives them. `None` is a value not given.
namespace torvi::fte {

// clang-format off
enum class Kind : quint8 {
    None, TD01, TD02, TD03, TD04, TD05, TD06, TD07, TD08, TD09, TD20,
    TD16, TD17, TD18, TD19, TD21, TD22, TD23, TD24, TD25, TD26, TD27,
};
enum class VatNature : quint8 {
    None, N1, N2, N3, N4, N5, N6, N7, N2_1, N2_2, N3_1, N3_2, N3_3, N3_4, N3_5, N3_6,
    N6_1, N6_2, N6_3, N6_4, N6_5, N6_6, N6_7, N6_8, N6_9,
};
enum class TaxRegime : quint8 {
    None, RF01, RF02, RF04, RF05, RF06, RF07, RF08, RF09, RF10,
    RF11, RF12, RF13, RF14, RF15, RF16, RF17, RF18, RF19,
};
enum class PaymentMethod : quint8 {
    None, MP01, MP02, MP03, MP04, MP05, MP06, MP07, MP08, MP09, MP10, MP11,
    MP12, MP13, MP14, MP15, MP16, MP17, MP18, MP19, MP20, MP21, MP22,
};
enum class PensionFund : quint8 {
    None, TC01, TC02, TC03, TC04, TC05, TC06, TC07, TC08, TC09, TC10, TC11,
    TC12, TC13, TC14, TC15, TC16, TC17, TC18, TC19, TC20, TC21, TC22,
};
enum class WithholdingReason : quint8 {
    None, A, B, C, D, E, G, H, I, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, L1, M1, O1, V1,
};
// clang-format on
enum class VatLiability : quint8 { None, Immediate, Deferred, SplitPayment };
enum class PaymentTerms : quint8 { None, TP01, TP02, TP03 };
enum class WithholdingKind : quint8 { None, RT01, RT02 };
/// The years that the tax of a TD22 belongs to.
enum class TaxPeriod : quint8 { None, ThisYear, EarlierYears };

/// The kind that `TIPIDOC.FATTURANOTACREDITO` stands for. Only "N" is a credit note; what is not known is
/// TD01.
Kind kindOfDocumentType(const QString& mark);

} // namespace torvi::fte

/// Case counts. An unknown text gives `None`, and a value outside its table an empty text.
namespace torvi {

fte::TaxRegime DecodificaRegimeFiscale(const QString& Codice);
fte::VatNature DecodificaNatura(const QString& Codice);
fte::VatLiability DecodificaEsigibilitaIVA(const QString& Codice);
fte::PaymentTerms DecodificaCondizioniPagamento(const QString& Codice);
fte::PaymentMethod DecodificaModalitaPagamento(const QString& Codice);
fte::WithholdingKind DecodificaTipoRitenuta(const QString& Codice);
fte::WithholdingReason DecodificaCausalePagamento(const QString& Codice);

QString CodificaNatura(fte::VatNature Valore);
QString CodificaTipoRitenuta(fte::WithholdingKind Valore);
QString CodificaCausalePagamento(fte::WithholdingReason Valore);
QString CodificaTipoCassa(fte::PensionFund Valore);

} // namespace torvi
