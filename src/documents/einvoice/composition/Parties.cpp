/*
 * Builds the buyer and the seller of the document from a database row or from the settings.
 * Customers and suppliers share one conversion, which relies on both queries naming their columns
 * alike; the company's own data come straight from the settings. Country and VAT number are
 * derived together, because the country decides whether the stored number is used. Foreign postal
 * codes are then brought to the fixed length.
 */
#include "documents/einvoice/composition/Parties.h"

#include "documents/einvoice/model/CodeLists.h"
#include "platform/text/Italian.h"

namespace torvi::fte {
namespace {

constexpr int postalCodeLength = 5;
constexpr char foreignPostalCode[] = "00000";

/// "ES" means Spain only for a party whose VAT number does not say Italy.
QString countryOf(const db::Record& party)
{
    const QString code = party.text("CODICEPAESE");
    if (code != u"ES")
        return code;
    // A filled PI is enough for Italy. Otherwise PIESTERA must start with IT and NAZIONE must not
    // mention Spain, so "IT..." with "SPAGNA" stays ES.
    const bool italian =
        !party.text("PI").isEmpty() || (party.text("PIESTERA").startsWith(u"IT", Qt::CaseInsensitive) &&
                                        !party.text("NAZIONE").contains(u"SPAGNA", Qt::CaseInsensitive));
    return italian ? "IT" : "ES";
}

QString vatNumberOf(TTabXForm& session, const db::Record& party)
{
    // With the setting on, this replaces whatever number is stored. Suppliers go through here as
    // well as customers.
    if (!PaeseUE(countryOf(party)) && session.isOn("FTE_PIAutomaticaCliExtraUE"))
        return "OO 99999999999";
    // The foreign number wins when both are filled.
    const QString foreign = party.text("PIESTERA");
    return foreign.isEmpty() ? party.text("PI") : foreign;
}

// Party must have these fields under the same names and in this order, as designated initialisers
// require. Fields that only one type has are filled by the callers.
template <typename Party>
Party partyOf(TTabXForm& session, const db::Record& row)
{
    return {.IdCodice = vatNumberOf(session, row),
            .CodiceFiscale = row.text("CF"),
            .Denominazione = row.text("RAGSOC"),
            .Nome = row.text("PFNOME"),
            .Cognome = row.text("PFCOGNOME"),
            .Indirizzo = row.text("INDIRIZZO"),
            .CAP = row.text("CAP"),
            .Comune = row.text("CITTA"),
            .Provincia = row.text("PROVINCIA"),
            .Nazione = countryOf(row),
            .NumeroCivico = row.text("NUMEROCIVICO")};
}

} // namespace

TFTE_Cessionario buyerOf(TTabXForm& session, const db::Record& customer)
{
    auto buyer = partyOf<TFTE_Cessionario>(session, customer);
    buyer.CodiceDestinatario = customer.text("SDI_PERFATTURAELETTRONICA");
    buyer.PECDestinatario = customer.text("PEC_PERFATTURAELETTRONICA");

    // The file takes five digits only: any other foreign postal code travels in the address.
    if (buyer.Nazione != u"IT" && (buyer.CAP.size() != postalCodeLength || !text::parseInteger(buyer.CAP))) {
        // Has to happen before the code is overwritten: "SW1A 1AA" is put in front of the address
        // and CAP becomes "00000", while "75008" stays where it is.
        if (!buyer.CAP.isEmpty())
            buyer.Indirizzo.prepend(buyer.CAP + u' ');
        buyer.CAP = foreignPostalCode;
    }
    return buyer;
}

TFTE_Cedente companyAsSeller(TTabXForm& session)
{
    return {.IdCodice = session.ValoreTabX("FTE_PICedente"),
            .CodiceFiscale = session.ValoreTabX("FTE_CFCedente"),
            .Denominazione = session.ValoreTabX("FTE_RagSocCedente"),
            .Nome = session.ValoreTabX("FTE_NomeCedente"),
            .Cognome = session.ValoreTabX("FTE_CognomeCedente"),
            .RegimeFiscale = DecodificaRegimeFiscale(session.ValoreTabX("FTE_RegimeFiscaleCedente")),
            .Indirizzo = session.ValoreTabX("FTE_IndirizzoCedente"),
            .CAP = session.ValoreTabX("FTE_CapCedente"),
            .Comune = session.ValoreTabX("FTE_CittaCedente"),
            .Provincia = session.ValoreTabX("FTE_ProvinciaCedente"),
            .Nazione = session.ValoreTabX("FTE_NazioneCedente"),
            .NumeroCivico = session.ValoreTabX("FTE_CivicoCedente")};
}

TFTE_Cedente supplierAsSeller(TTabXForm& session, db::Transaction& transaction, const QString& supplier)
{
    constexpr char select[] = R"(
        select CF, PI, PIESTERA, RAGSOC, PFCOGNOME, PFNOME, INDIRIZZO, NUMEROCIVICO, CITTA, CAP, PROVINCIA,
               CODICEPAESE, NAZIONE, REGIMEFISCALE
        from RDB$DATABASE left join FORNITO on CODICE = :supplier)";
    // RDB$DATABASE has exactly one row, so the left join returns a row even when the supplier is
    // unknown, and value() has something to give.
    const db::Row row = transaction.first(select, {{"supplier", supplier}}).value();
    auto seller = partyOf<TFTE_Cedente>(session, row);
    seller.RegimeFiscale = DecodificaRegimeFiscale(row.text("REGIMEFISCALE"));
    // Only the length counts here, and the old code is not moved to the address: "1010" simply
    // becomes "00000".
    if (seller.Nazione != u"IT" && seller.CAP.size() != postalCodeLength)
        seller.CAP = foreignPostalCode;
    return seller;
}

} // namespace torvi::fte
