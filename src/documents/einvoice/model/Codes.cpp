#include "documents/einvoice/model/Codes.h"

#include <QStringList>

namespace torvi {
namespace {

/// The codes of an enumeration, in the order of its values from 1.
template <typename Enum>
struct CodeTable {
    Enum decode(const QString& code) const { return static_cast<Enum>(codes.indexOf(code) + 1); }
    QString encode(Enum value) const { return codes.value(static_cast<int>(value) - 1); }

    QStringList codes;
};

const CodeTable<fte::Kind> kinds{{"TD01", "TD02", "TD03", "TD04", "TD05", "TD06", "TD07",
                                  "TD08", "TD09", "TD20", "TD16", "TD17", "TD18", "TD19",
                                  "TD21", "TD22", "TD23", "TD24", "TD25", "TD26", "TD27"}};
const CodeTable<fte::VatNature> natures{{"N1",   "N2",   "N3",   "N4",   "N5",   "N6",   "N7",   "N2.1",
                                         "N2.2", "N3.1", "N3.2", "N3.3", "N3.4", "N3.5", "N3.6", "N6.1",
                                         "N6.2", "N6.3", "N6.4", "N6.5", "N6.6", "N6.7", "N6.8", "N6.9"}};
const CodeTable<fte::TaxRegime> regimes{{"RF01", "RF02", "RF04", "RF05", "RF06", "RF07", "RF08", "RF09",
                                         "RF10", "RF11", "RF12", "RF13", "RF14", "RF15", "RF16", "RF17",
                                         "RF18", "RF19"}};
const CodeTable<fte::VatLiability> liabilities{{"I", "D", "S"}};
const CodeTable<fte::PaymentTerms> terms{{"TP01", "TP02", "TP03"}};
const CodeTable<fte::PaymentMethod> methods{{"MP01", "MP02", "MP03", "MP04", "MP05", "MP06", "MP07", "MP08",
                                             "MP09", "MP10", "MP11", "MP12", "MP13", "MP14", "MP15", "MP16",
                                             "MP17", "MP18", "MP19", "MP20", "MP21", "MP22"}};
const CodeTable<fte::WithholdingKind> withholdings{{"RT01", "RT02"}};
const CodeTable<fte::PensionFund> funds{{"TC01", "TC02", "TC03", "TC04", "TC05", "TC06", "TC07", "TC08",
                                         "TC09", "TC10", "TC11", "TC12", "TC13", "TC14", "TC15", "TC16",
                                         "TC17", "TC18", "TC19", "TC20", "TC21", "TC22"}};
const CodeTable<fte::WithholdingReason> reasons{{"A", "B", "C", "D", "E",  "G",  "H",  "I", "L",
                                                 "M", "N", "O", "P", "Q",  "R",  "S",  "T", "U",
                                                 "V", "W", "X", "Y", "L1", "M1", "O1", "V1"}};

} // namespace

fte::Kind fte::kindOfDocumentType(const QString& mark)
{
    if (mark == u"N")
        return Kind::TD04;
    const Kind named = kinds.decode(mark);
    return named == Kind::None || named == Kind::TD04 ? Kind::TD01 : named;
}

fte::TaxRegime DecodificaRegimeFiscale(const QString& Codice)
{
    return regimes.decode(Codice);
}

fte::VatNature DecodificaNatura(const QString& Codice)
{
    return natures.decode(Codice);
}

fte::VatLiability DecodificaEsigibilitaIVA(const QString& Codice)
{
    return liabilities.decode(Codice);
}

fte::PaymentTerms DecodificaCondizioniPagamento(const QString& Codice)
{
    return terms.decode(Codice);
}

fte::PaymentMethod DecodificaModalitaPagamento(const QString& Codice)
{
    return methods.decode(Codice);
}

fte::WithholdingKind DecodificaTipoRitenuta(const QString& Codice)
{
    return withholdings.decode(Codice);
}

fte::WithholdingReason DecodificaCausalePagamento(const QString& Codice)
{
    return reasons.decode(Codice);
}

QString CodificaNatura(fte::VatNature Valore)
{
    return natures.encode(Valore);
}

QString CodificaTipoRitenuta(fte::WithholdingKind Valore)
{
    return withholdings.encode(Valore);
}

QString CodificaCausalePagamento(fte::WithholdingReason Valore)
{
    return reasons.encode(Valore);
}

QString CodificaTipoCassa(fte::PensionFund Valore)
{
    return funds.encode(Valore);
}

} // namespace torvi
