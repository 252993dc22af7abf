#pragma once

#include <QString>

namespace torvi::documents {

enum class DocumentKind {
    DeliveryNote,
    IncomingNote,
    Invoice,
    PurchaseInvoice,
    SupplierOrder,
    CustomerOrder,
    Receipt,
};

/// Where one kind of document is stored.
struct DocumentTables {
    DocumentKind kind;
    const char* lineType; ///< As in LINEE.TIPO.
    const char* header;
    const char* rows;
    const char* rowsKey; ///< The column of the rows that holds the header's ID.
    const char* quantity;
    const char* lastLineParameter; ///< The user parameter that keeps the line last used.
};

/// In the order of the kinds.
inline constexpr DocumentTables documentTables[] = {
    {DocumentKind::DeliveryNote, "DDT", "DDT", "RIGHEDDT", "CODICEDOCUMENTO", "QUANTITAINCIFRE",
     "UltimaLineaDDT"},
    {DocumentKind::IncomingNote, "DCAR", "DDTCAR", "RIGHEDDTCAR", "CODICEDOCUMENTO", "QUANTITAINCIFRE",
     "UltimaLineaDDTCar"},
    {DocumentKind::Invoice, "FT", "FATTURE", "RIGHE", "CODICEFATTURA", "QUANTITA", "UltimaLineaFT"},
    {DocumentKind::PurchaseInvoice, "FCAR", "FATTURECAR", "RIGHEFATTURECAR", "CODICEFATTURA", "QUANTITA",
     "UltimaLineaFTCar"},
    {DocumentKind::SupplierOrder, "ORDF", "ORDF", "RIGHEORDF", "CODICEDOCUMENTO", "QUANTITAINCIFRE",
     "UltimaLineaORDF"},
    {DocumentKind::CustomerOrder, "ORDC", "ORDC", "RIGHEORDC", "CODICEDOCUMENTO", "QUANTITAINCIFRE",
     "UltimaLineaORDC"},
    {DocumentKind::Receipt, "CORR", "CORRISP", "RCORRISP", "CODICEDOCUMENTO", "QUANTITAINCIFRE",
     "UltimaLineaCorrisp"},
};

constexpr const DocumentTables& tablesOf(DocumentKind kind)
{
    return documentTables[static_cast<int>(kind)];
}

/// Throws when no kind of document has that type of line.
const DocumentTables& tablesOfLineType(const QString& lineType);

} // namespace torvi::documents
