/*
 * Gathers the operations on documents behind one object. Its methods forward to functions in the
 * subjects' namespaces, or to small objects built for the call, and add what the caller need not
 * know: the session, the warehouse module, the kind of document or the number of decimals. The
 * entry settings are inherited and loaded once, when the object is made. Totals can run on a
 * transaction that the caller passes, and fall back on the session's IBTransaction1. The barcode
 * methods without BIXA in their names check for a decoder and then call their namesakes that have
 * it.
 */
#pragma once

#include "documents/decoding/CustomerCode.h"
#include "documents/decoding/ScanEntry.h"
#include "documents/einvoice/Archive.h"
#include "documents/einvoice/Import.h"
#include "documents/einvoice/Texts.h"
#include "documents/einvoice/composition/Composition.h"
#include "documents/einvoice/composition/ForeignInvoice.h"
#include "documents/einvoice/transmission/Credentials.h"
#include "documents/einvoice/transmission/Transmission.h"
#include "documents/entry/EntrySettings.h"
#include "documents/entry/FocusSequence.h"
#include "documents/entry/Lookups.h"
#include "documents/entry/ModelTags.h"
#include "documents/entry/PrintService.h"
#include "documents/entry/TransportCharge.h"
#include "documents/exemptions/Letter.h"
#include "documents/exemptions/Plafond.h"
#include "documents/headers/Headers.h"
#include "documents/headers/NumberClaim.h"
#include "documents/headers/Numbering.h"
#include "documents/instalments/ScheduleFiles.h"
#include "documents/instalments/Schedules.h"
#include "documents/maintenance/DeletionLog.h"
#include "documents/maintenance/LinkedNote.h"
#include "documents/maintenance/NoteAccess.h"
#include "documents/maintenance/RetroactiveChange.h"
#include "documents/maintenance/RowGroups.h"
#include "documents/parcels/Parcels.h"
#include "documents/registration/RegistrationProposal.h"
#include "documents/rows/Articles.h"
#include "documents/rows/Discounts.h"
#include "documents/rows/Rows.h"
#include "documents/serials/SerialLabel.h"
#include "documents/serials/SerialNumbers.h"
#include "documents/swap/SerialSwap.h"
#include "documents/totals/Totals.h"
#include "documents/values/MaterialSync.h"
#include "documents/values/ProductionValues.h"
#include "documents/values/PurchaseValues.h"
#include "platform/text/Format.h"
#include "warehouse/stock/Warehouses.h"

namespace torvi {

/// The documents data module: delivery notes, orders, invoices and receipts, and the serials that they move.
/// Making it throws when the company cannot be read.
///
/// This is a facade. What each operation does, and on which transaction, is told in its subject's header.
class TDataModuleDocF : public documents::EntrySettings {
    using Kind = documents::DocumentKind;
    using Header = documents::NewHeader;
    using Figures = documents::RowFigures;
    using Packed = documents::PackedDocument;

public:
    // The base is built first, so its settings are read through the parameter and not through
    // session_, which does not exist yet. Then come session_ and warehouse_, in the order of their
    // declaration, and last the series claims are prepared on the session's database. An exception
    // in any of these steps leaves no module behind.
    explicit TDataModuleDocF(SessionCell session)
        : EntrySettings(documents::loadEntrySettings(session)), session_(session), warehouse_(session)
    {
        documents::prepareSeriesClaims(session->IBDatabase1);
    }

    SessionCell session() const { return session_; }
    // Lends the module's own instance: the reference is good only as long as this object lives,
    // and the Decimali of that instance is what the row amounts below are worked out with.
    TDataModuleMagF& warehouse() { return warehouse_; }

    // Settings (session/TabX.h)
    QString ValoreTabX(const QString& name, Scope scope = Scope::Company)
    {
        return session_->ValoreTabX(name, scope);
    }
    // The default scope is the same as in ValoreTabX, so writing and reading without a scope meet;
    // a caller that names one when writing must name it when reading. The inherited entry settings
    // are not reloaded here and keep the values they had.
    bool SettaValoreTabX(const QString& name, const QString& value, Scope scope = Scope::Company)
    {
        return session_->SettaValoreTabX(name, value, scope);
    }
    QString ValoreMTabX(const QString& name, Scope scope = Scope::Company)
    {
        return session_->ValoreMTabX(name, scope);
    }
    bool SettaValoreMTabX(const QString& name, const QString& value, Scope scope = Scope::Company)
    {
        return session_->SettaValoreMTabX(name, value, scope);
    }

    // Typing a document (entry/EntrySettings.h, entry/FocusSequence.h)
    QString TipoDocDefaultLinea(const QString& line)
    {
        return documents::defaultDocumentType(session_, line);
    }
    // The lists passed in are not changed. The caller keeps the returned ones and hands them to
    // ImpostaFocus at each move, since that method is static and finds no lists in this module.
    documents::FocusLists CaricaListeFocus(const QString& lineType, const documents::FocusLists& lists = {})
    {
        return documents::loadFocusLists(session_, lineType, lists);
    }
    static bool ImpostaFocus(QWidget& container, const QString& control, bool first,
                             const documents::FocusLists& lists)
    {
        return documents::moveFocus(container, control, first, lists);
    }

    // New documents, and their IDs (headers/Headers.h)
    std::optional<int> InserisciDDT(const Header& header)
    {
        // No documents:: is needed before addHeader, because Kind and Header belong to that
        // namespace and the compiler searches it for functions that take them. Calls whose
        // arguments are only the session and plain types, such as defaultDocumentType, must be
        // qualified. An empty result carries no ID, so test it before adding rows.
        return addHeader(session_, Kind::DeliveryNote, header);
    }
    /// As `InserisciDDT`, for a note that its caller commits with its rows (headers/Headers.h).
    std::optional<int> startDeliveryNote(const Header& header)
    {
        return startHeader(session_, Kind::DeliveryNote, header);
    }
    // The methods with Car in their names pass the incoming kinds, IncomingNote and
    // PurchaseInvoice. The header type is the same for both directions, so a wrong kind would
    // compile.
    std::optional<int> InserisciDDTCar(const Header& header)
    {
        return addHeader(session_, Kind::IncomingNote, header);
    }
    std::optional<int> InserisciFattura(const Header& header)
    {
        return addHeader(session_, Kind::Invoice, header);
    }
    std::optional<int> InserisciFatturaCar(const Header& header)
    {
        return addHeader(session_, Kind::PurchaseInvoice, header);
    }
    std::optional<int> InserisciOrdF(const Header& header)
    {
        return addHeader(session_, Kind::SupplierOrder, header);
    }
    std::optional<int> InserisciCorrisp(const Header& header)
    {
        return addHeader(session_, Kind::Receipt, header);
    }
    // The methods ending in Num differ from their namesakes by one argument, the document number,
    // which here comes from the caller. The kind stays the same: DeliveryNote in this one as in
    // InserisciDDT.
    std::optional<int> InserisciDDTNum(const QString& number, const Header& header)
    {
        return addHeader(session_, Kind::DeliveryNote, header, number);
    }
    std::optional<int> InserisciDDTCarNum(const QString& number, const Header& header)
    {
        return addHeader(session_, Kind::IncomingNote, header, number);
    }
    std::optional<int> InserisciFatturaCarNum(const QString& number, const Header& header)
    {
        return addHeader(session_, Kind::PurchaseInvoice, header, number);
    }
    std::optional<int> InserisciDDTDatiTrasporto(const Header& header)
    {
        // Goes to addNoteWithoutTransport and not to addHeader, so this method and InserisciDDT
        // are not interchangeable, although both take the same header and pass the same kind.
        return addNoteWithoutTransport(session_, Kind::DeliveryNote, header);
    }
    std::optional<int> InserisciDDTCarDatiTrasporto(const Header& header)
    {
        return addNoteWithoutTransport(session_, Kind::IncomingNote, header);
    }
    std::optional<int> InserisciDDTListaPrel(const Header& header)
    {
        return addPickingList(session_, header);
    }
    std::optional<int> InserisciOrdC(const Header& header) { return addCustomerOrder(session_, header); }
    // Writes in the caller's transaction, so the order and whatever the caller writes beside it
    // can be committed or rolled back together. The result is a plain int, whereas InserisciOrdC
    // can also return an empty optional.
    int InsertOrdC(db::Transaction& transaction, const Header& header)
    {
        return insertCustomerOrder(session_, transaction, header);
    }
    /// Has no effect: it is the warehouse's companion library that commits an order's articles.
    void ImpegnoArticoliOrdC() {}

    // Document numbers (headers/Numbering.h)
    QString NumeroDocumentoDDT(const QString& line, QDate date)
    {
        // The kind must be the one under which the document is then created: DeliveryNote here and
        // in InserisciDDT, IncomingNote in both methods for incoming notes. With different kinds,
        // a document would get a number worked out for another sort. Picking lists have no kind
        // and go to a function of their own.
        return nextNumber(session_, Kind::DeliveryNote, line, date);
    }
    QString NumeroDocumentoDDTCar(const QString& line, QDate date)
    {
        return nextNumber(session_, Kind::IncomingNote, line, date);
    }
    QString NumeroDocumentoFatture(const QString& line, QDate date)
    {
        return nextNumber(session_, Kind::Invoice, line, date);
    }
    QString NumeroDocumentoFattureCar(const QString& line, QDate date)
    {
        return nextNumber(session_, Kind::PurchaseInvoice, line, date);
    }
    QString NumeroDocumentoOrdF(const QString& line, QDate date)
    {
        return nextNumber(session_, Kind::SupplierOrder, line, date);
    }
    QString NumeroDocumentoOrdC(const QString& line, QDate date)
    {
        return nextNumber(session_, Kind::CustomerOrder, line, date);
    }
    QString NumeroDocumentoCorrisp(const QString& line, QDate date)
    {
        return nextNumber(session_, Kind::Receipt, line, date);
    }
    QString NumeroDocumentoLisPrel(const QString& line, QDate date)
    {
        return documents::nextPickingListNumber(session_, line, date);
    }

    // Articles (rows/Articles.h)
    documents::ArticleLookup DecodificaArticolo(const QString& code, const QString& extension = {})
    {
        return documents::findArticle(session_, warehouse_, code, extension);
    }
    // Searches by the second code alone: neither an extension nor the warehouse module takes part,
    // as they do in DecodificaArticolo.
    documents::ArticleLookup DecodificaArticoloCod2(const QString& code2)
    {
        return documents::findArticleBySecondCode(session_, code2);
    }
    bool CodificaInAnaMAg(const documents::NewArticle& article, bool commit)
    {
        return createArticle(session_, article, commit);
    }

    // Rows (rows/Rows.h)
    double ImportoRigaDDT(const Figures& row) const { return rowAmount(row, warehouse_.Decimali); }
    // The seven ImportoRiga methods make the same call, so equal figures give equal amounts
    // whatever the document. A rule for one sort of document belongs in its own method here; a
    // change to rowAmount reaches all seven.
    double ImportoRigaDDTCar(const Figures& row) const { return rowAmount(row, warehouse_.Decimali); }
    double ImportoRigaFatture(const Figures& row) const { return rowAmount(row, warehouse_.Decimali); }
    double ImportoRigaFattureCar(const Figures& row) const { return rowAmount(row, warehouse_.Decimali); }
    double ImportoRigaOrdF(const Figures& row) const { return rowAmount(row, warehouse_.Decimali); }
    double ImportoRigaOrdC(const Figures& row) const { return rowAmount(row, warehouse_.Decimali); }
    double ImportoRigaCorrisp(const Figures& row) const { return rowAmount(row, warehouse_.Decimali); }
    // Const refers to this module only: the dataset comes by non-const reference and is written
    // to. It uses the same Decimali as the ImportoRiga methods, so that an amount shown and an
    // amount stored rest on the same number of decimals.
    void CalcolaImportoRiga(db::Dataset& rows) const { documents::writeRowAmount(rows, warehouse_.Decimali); }
    bool AgganciaArticolo(const QString& code, const QString& extension, db::Dataset& rows,
                          const documents::RowEntry& entry)
    {
        return attachArticle(session_, warehouse_, code, extension, rows, entry);
    }

    // Discounts and charges (rows/Discounts.h)
    double DecodificaScontoPagamento(std::optional<int> payment)
    {
        // The payment may be empty and is passed on as it is, so a caller without one need not put
        // a number such as 0 in its place.
        return documents::paymentDiscount(session_, payment);
    }
    double DecodificaScontoCliente(const QString& customer, bool waived)
    {
        return documents::customerDiscount(session_, customer, waived);
    }
    double CalcolaScontoPagamentoCliente(std::optional<int> payment, const QString& customer, bool waived)
    {
        // How the two discounts combine is settled in this one function; nothing is worked out
        // here from the results of the two methods above.
        return documents::paymentAndCustomerDiscount(session_, payment, customer, waived);
    }
    double PercProvvigioneBaseAgente(std::optional<int> agent)
    {
        return documents::agentCommission(session_, agent);
    }
    double CalcolaSpeseBancarie(std::optional<int> payment)
    {
        return documents::bankCharges(session_, payment);
    }

    // Serial numbers and their labels (serials/SerialNumbers.h, serials/SerialLabel.h)
    QString GeneraSeriale(const QString& prefix = {})
    {
        // A new SerialSource is made for each call and gives a single serial, so this module
        // remembers nothing between two calls, not even the prefix.
        return documents::SerialSource(session_, prefix).next();
    }
    QString GeneraSerialeVirtuale(const QString& article, const QString& extension, const QString& line)
    {
        return documents::newVirtualSerial(session_, article, extension, line);
    }
    static QString NumeroConZeri(int value, int digits) { return text::zeroFilled(value, digits); }
    void StampaSeriale(const QString& serial, const QString& printer, documents::LabelOptions options = {})
    {
        printSerialLabel(session_, serial, printer, options);
    }

    // Packing-list parcels (parcels/Parcels.h)
    std::optional<int> AggiungiEtichettaPkList2(const documents::NewParcel& parcel)
    {
        return addParcel(session_, parcel);
    }
    /// Without the carton's serial and type.
    std::optional<int> AggiungiEtichettaPkList(const Packed& document, QDate date, const QString& number,
                                               int totalParcels, int labelCopies)
    {
        // The braces fill a NewParcel by position, so these five values must follow the order of
        // its first members. The last two are both int, and a swap would compile unnoticed. The
        // prefix documents:: is needed here, because a braced list has no type that would lead the
        // compiler to the namespace.
        return documents::addParcel(session_, {document, date, number, totalParcels, labelCopies});
    }
    bool EliminaEtichettaPkList(int parcel) { return documents::deleteParcel(session_, parcel); }
    bool EliminaEtichetteLiberePkList(const Packed& document, int atMost)
    {
        return deleteEmptyParcels(session_, document, atMost);
    }
    QString FormattaCodiceCollo(int parcel) { return documents::parcelCode(session_, parcel); }
    bool AnnullaTotColliDocPkListColli(const Packed& document) { return voidParcelTotal(session_, document); }
    int TotPkListColli(const Packed& document) { return countParcels(session_, document); }
    // TotPkListColli goes to countParcels and this one to countFilledParcels, so the two results
    // differ while the document still has empty parcels.
    int TotColliPkListArticoli(const Packed& document) { return countFilledParcels(session_, document); }
    // The progressive is a place within the document, not a parcel's ID as in FormattaCodiceCollo.
    // Both are plain int, so the compiler does not tell them apart.
    QString OttieniCodicePkListColli(const Packed& document, int progressive)
    {
        return parcelCodeAt(session_, document, progressive);
    }
    int VerificaColloPkListArticoli(int parcel) { return documents::packedQuantity(session_, parcel); }
    QString CaricaInfoPackingList(const Packed& document, const QString& article,
                                  const QString& extension = {})
    {
        return packingSummary(session_, document, article, extension);
    }

    // Customers' barcodes (decoding/CustomerCode.h, decoding/ScanEntry.h). For a company without a decoder,
    // these warn and return the code as it is, or false;
    QString DecodificaCodiceArticolo(const QString& code)
    {
        // The check is made anew at each call, and the warning comes with it, so a caller that
        // asks for several parts of one code gets it each time. The returned code is then the
        // whole input and not a decoded part: callers cannot tell the two apart from the result.
        return hasDecoder() ? DecodificaCodiceArticoloBIXA(code) : code;
    }
    QString DecodificaCodiceArticolo2(const QString& code)
    {
        return hasDecoder() ? DecodificaCodiceArticolo2BIXA(code) : code;
    }
    QString DecodificaDescrizione(const QString& code)
    {
        return hasDecoder() ? DecodificaDescrizioneBIXA(code) : code;
    }
    QString DecodificaClassificazione1(const QString& code)
    {
        return hasDecoder() ? DecodificaClassificazione1BIXA(code) : code;
    }
    QString DecodificaClassificazione2(const QString& code)
    {
        return hasDecoder() ? DecodificaClassificazione2BIXA(code) : code;
    }
    QString DecodificaClassificazione3(const QString& code, const QString& class2)
    {
        return hasDecoder() ? DecodificaClassificazione3BIXA(code, class2) : code;
    }
    QString DecodificaClassificazione4(const QString& code, const QString& class3, const QString& class2)
    {
        return hasDecoder() ? DecodificaClassificazione4BIXA(code, class3, class2) : code;
    }
    QString DecodificaClassificazione5(const QString& code)
    {
        return hasDecoder() ? DecodificaClassificazione5BIXA(code) : code;
    }
    bool BarcodeCodiceArtSeriale(const QString& code, db::Dataset& rows, const documents::RowEntry& entry,
                                 documents::ScanState& state)
    {
        // The && stops at a missing decoder, so enterScan is not reached and neither the rows nor
        // the scan state are touched.
        return hasDecoder() && BarcodeCodiceArtSerialeBIXA(code, rows, entry, state);
    }
    // these decode for any company,
    QString DecodificaCodiceArticoloBIXA(const QString& code) { return decoded(code).articleCode(); }
    // Each of these methods builds a CustomerCode for the call and asks it for one part. Nothing
    // is kept from one to the next, so several parts of the same code mean as many objects.
    QString DecodificaCodiceArticolo2BIXA(const QString& code) { return decoded(code).secondCode(); }
    QString DecodificaDescrizioneBIXA(const QString& code) { return decoded(code).description(); }
    QString DecodificaClassificazione1BIXA(const QString& code) { return decoded(code).classification(1); }
    QString DecodificaClassificazione2BIXA(const QString& code) { return decoded(code).classification(2); }
    QString DecodificaClassificazione3BIXA(const QString& code, const QString& class2)
    {
        return decoded(code).classification(3, class2);
    }
    QString DecodificaClassificazione4BIXA(const QString& code, const QString& class3, const QString& class2)
    {
        // The two classes change places on the way: this method takes class3 before class2, while
        // classification wants class2 first. Called with class3 \"M\" and class2 \"S\", it passes
        // 4, \"S\", \"M\". Both are strings, so only the order keeps them right.
        return decoded(code).classification(4, class2, class3);
    }
    QString DecodificaClassificazione5BIXA(const QString& code) { return decoded(code).classification(5); }
    QString DecodificaCodiceArticolo3BIXA(const QString& code) { return decoded(code).thirdCode(); }
    QString DecodificaEstensioneCodiceArticoloBIXA(const QString& code) { return decoded(code).extension(); }
    bool BarcodeCodiceArtSerialeBIXA(const QString& code, db::Dataset& rows, const documents::RowEntry& entry,
                                     documents::ScanState& state)
    {
        return enterScan(session_, warehouse_, code, rows, entry, state);
    }
    // and these by the oldest layout, whichever is in use (decoding/OldestCode.h).
    QString DecodificaCodiceArticoloBIXA_Old(const QString& code) { return oldest(code).articleCode(); }
    QString DecodificaDescrizioneBIXA_Old(const QString& code) { return oldest(code).description(); }
    // The oldest layout names its parts instead of numbering them: classifications 1 to 5 are
    // brand, season, model, variant and size.
    QString DecodificaClassificazione1BIXA_Old(const QString& code) { return oldest(code).brand(); }
    QString DecodificaClassificazione2BIXA_Old(const QString& code) { return oldest(code).season(); }
    QString DecodificaClassificazione3BIXA_Old(const QString& code, const QString& class2)
    {
        return oldest(code).model(class2);
    }
    QString DecodificaClassificazione4BIXA_Old(const QString& code, const QString& class3,
                                               const QString& class2)
    {
        // Here the order stays class3, class2, unlike in DecodificaClassificazione4BIXA, where the
        // two are exchanged.
        return oldest(code).variant(class3, class2);
    }
    QString DecodificaClassificazione5BIXA_Old(const QString& code) { return oldest(code).size(); }
    static QString RiconoscimentoStagioniVecchieBixa(const QString& code)
    {
        return documents::OldestCode::earlySeason(code);
    }

    // Swapping a reserved serial for the shipped one (swap/SerialSwap.h)
    bool SwapSerialiDDT(int note, const QString& reserved, const QString& shipped)
    {
        return documents::swapSerials(session_, note, reserved, shipped);
    }
    // These two return the objection, if there is one.
    [[nodiscard]] std::optional<QString> SwappingConsentito(const QString& serial, int warehouse)
    {
        // A result that holds a value is a refusal, so in a condition this reads the opposite of
        // its name: it is true when the swap must not go on. An empty optional means no objection.
        return documents::checkNotUnloaded(session_, serial, warehouse);
    }
    // Takes the shipped serial first and the reserved one second, the reverse of SwapSerialiDDT.
    // Both are strings, so nothing but the caller's care keeps the order.
    [[nodiscard]] std::optional<QString> SwappingMagCorretto(const QString& shipped, const QString& reserved)
    {
        return documents::checkSameWarehouse(session_, shipped, reserved);
    }

    // The value of serials (values/Ancestry.h, PurchaseValues.h, ProductionValues.h and MaterialSync.h)
    documents::TCollSeriali CalcolaAscendenze(const QString& serial)
    {
        return documents::ancestryOf(session_, serial);
    }
    bool RicalcolaValoriStep(const documents::TCollSeriali& links)
    {
        // Takes the type of collection that CalcolaAscendenze returns, so that the links found for
        // a serial can be handed on to be revalued.
        return revalueRoots(session_, warehouse_, links);
    }
    void StepCambioValoriSuFatturaAcquisto(const documents::TValoreSeriale& root)
    {
        writePurchaseValue(session_, warehouse_, root);
    }
    bool StepCambioValoriSuComandaProduzione(const QString& productSerial)
    {
        return documents::revalueProduction(session_, warehouse_, productSerial);
    }
    documents::SyncOutcome SincroValoreSerMatPrima(const QString& serial)
    {
        return documents::syncMaterialValue(session_, serial);
    }
    documents::SyncOutcome SincroValoriSerMatPrima(const QString& line, int document, int row)
    {
        return documents::syncMaterialValuesOfRow(session_, line, document, row);
    }

    // Totals (totals/Totals.h). Without a transaction, they use the session's.
    bool CalcolaImportiTotaliFattura(int id, bool commit)
    {
        // The null pointer is how the methods without Tr ask for the session's transaction;
        // orSession makes the choice. The commit flag goes along with it, so a caller that passes
        // its own transaction and still has work to do on it should pass false.
        return CalcolaImportiTotaliFatturaTr(id, commit, nullptr);
    }
    bool CalcolaImportiTotaliFatturaTr(int id, bool commit, db::Transaction* transaction)
    {
        return documents::writeInvoiceTotals(session_, orSession(transaction), id, commit);
    }
    bool CalcolaImportiTotaliFatturaCar(int id, bool commit)
    {
        return CalcolaImportiTotaliFatturaCarTr(id, commit, nullptr);
    }
    bool CalcolaImportiTotaliFatturaCarTr(int id, bool commit, db::Transaction* transaction)
    {
        return documents::writePurchaseInvoiceTotals(orSession(transaction), id, commit);
    }
    bool CalcolaTotIvatoCorrisp(int id, bool commit) { return CalcolaTotIvatoCorrispTr(id, commit, nullptr); }
    bool CalcolaTotIvatoCorrispTr(int id, bool commit, db::Transaction* transaction)
    {
        // Receipts take the decimals of total amounts, DecimaliImportiTot, and not the Decimali
        // used for rows.
        return documents::writeReceiptTotals(session_, orSession(transaction), id, commit,
                                             warehouse_.DecimaliImportiTot);
    }
    double CalcolaTotaleDaPagareOrdC(int id)
    {
        // Reads on the session's transaction, with no choice for the caller. Firebird does not
        // show one transaction the uncommitted work of another, so rows written elsewhere count
        // only once they are committed.
        return orderAmountToPay(session_->IBTransaction1, Kind::CustomerOrder, id);
    }
    double CalcolaTotaleDaPagareOrdF(int id)
    {
        return orderAmountToPay(session_->IBTransaction1, Kind::SupplierOrder, id);
    }

    // Electronic invoices (einvoice/composition/Composition.h and ForeignInvoice.h, einvoice/Import.h)
    TFTE_Documento ComponiFatturaElettronica(int invoiceId, const QString& printSession = {})
    {
        // The prefix fte:: is needed: inside the class the bare name would find this method and
        // not the free function. The same holds for the other methods here that share their name
        // with the function they call, in fte, instalments and exemptions.
        return fte::ComponiFatturaElettronica(*session_, invoiceId, printSession);
    }
    fte::ForeignInvoice RiconosciDatiFTEsteraColl(int invoiceId)
    {
        // A transaction for this call alone, which ends with the method and leaves the session's
        // untouched. It sees committed data only, so an invoice still pending in another
        // transaction is not found.
        db::Transaction transaction(session_->IBDatabase1, db::mask::serverDefault);
        return fte::RiconosciDatiFTEsteraColl(transaction, invoiceId);
    }
    std::optional<int> ImportFTE(const TFTE_Documento& document, const QString& supplier,
                                 const QString& documentType)
    {
        return fte::ImportFTE(*session_, document, supplier, documentType);
    }

    // Their texts (einvoice/Texts.h)
    static QStringList DividiTesto(const QString& text, int width) { return fte::DividiTesto(text, width); }
    static QString InterpretaTag(const QString& text, const TArrayTagMail& tags)
    {
        return fte::InterpretaTag(text, tags);
    }
    static QString InterpretaTagInvioDoc(const QString& text, const QString& date, const QString& number)
    {
        return fte::InterpretaTagInvioDoc(text, date, number);
    }

    // Their files (einvoice/Archive.h, einvoice/transmission/Transmission.h and Credentials.h)
    QString ComponiPercorsoFTE(const QString& base, QDate date)
    {
        return fte::ComponiPercorsoFTE(*session_, base, date);
    }
    fte::Receipt InviaFTEBlueNext(const QString& monthFolder, const QString& fileName)
    {
        // This sender takes folder and file name apart and returns a receipt. The next two take
        // one file argument and return nothing, so their callers have no result to test.
        return fte::InviaFTEBlueNext(*session_, monthFolder, fileName);
    }
    void InviaFTEGIPO(const QString& file) { fte::InviaFTEGIPO(*session_, file); }
    void InviaFTESIAP(const QString& file) { fte::InviaFTESIAP(*session_, file); }
    void MostraAnteprimaDocumentoEmesso(int id) { fte::MostraAnteprimaDocumentoEmesso(*session_, id); }
    void MostraAnteprimaDocumentoRicevuto(int id) { fte::MostraAnteprimaDocumentoRicevuto(*session_, id); }
    bool storeIntermediaryPassword(const QString& password)
    {
        return fte::storeIntermediaryPassword(*session_, password);
    }

    // Instalments (instalments/Schedules.h, instalments/ScheduleFiles.h)
    bool VerificaEsistenzaScadCli(const instalments::DocumentKey& document)
    {
        return instalments::VerificaEsistenzaScadCli(*session_, document);
    }
    bool VerificaEsistenzaScadFor(const instalments::DocumentKey& document, const QString& supplier)
    {
        // The supplier goes beside the document key in both supplier checks; the customer checks
        // do without a party.
        return instalments::VerificaEsistenzaScadFor(*session_, document, supplier);
    }
    bool VerificaEsistenzaScadOrdCli(const instalments::DocumentKey& document)
    {
        return instalments::VerificaEsistenzaScadOrdCli(*session_, document);
    }
    bool VerificaEsistenzaScadOrdFor(const instalments::DocumentKey& document, const QString& supplier)
    {
        return instalments::VerificaEsistenzaScadOrdFor(*session_, document, supplier);
    }
    bool ValidaTotScadenzeFTE(int invoiceId)
    {
        return instalments::ValidaTotScadenzeFTE(*session_, invoiceId);
    }
    void RibaltaScadenzePXsuFB(int invoiceId) { instalments::RibaltaScadenzePXsuFB(*session_, invoiceId); }

    // Letters of VAT exemption (exemptions/Letter.h, exemptions/Plafond.h)
    QString ComponiDicituraLettEs(const QString& customer, const QString& protocol,
                                  const QString& protocolDate)
    {
        // The protocol's date is text here, not a QDate as in the next method, and is passed on as
        // it was given, so its format is up to the caller.
        return exemptions::ComponiDicituraLettEs(*session_, customer, protocol, protocolDate);
    }
    QString ComponiRiepilogoDatiEs(const QString& customer, QDate date)
    {
        return exemptions::ComponiRiepilogoDatiEs(*session_, customer, date);
    }
    exemptions::Verdict CheckEsenzioneIVA(int invoiceId)
    {
        return exemptions::CheckEsenzioneIVA(*session_, invoiceId);
    }
    bool CheckBolloEsenzioneIVA(int invoiceId)
    {
        return exemptions::CheckBolloEsenzioneIVA(*session_, invoiceId);
    }
    double TotalePlafondCumulato(const QString& customer, QDate date)
    {
        return exemptions::TotalePlafondCumulato(*session_, customer, date);
    }
    std::optional<double> TotalePlafondLettEsFT(const exemptions::AgencyLetter& letter)
    {
        // An empty optional is not a total of zero. Test the optional before its number: one that
        // holds 0.0 counts as true in a condition. TotalePlafondCumulato returns a plain double
        // and makes no such distinction.
        return exemptions::TotalePlafondLettEsFT(*session_, letter);
    }
    std::optional<double> TotalePlafondLettEsDDT(const exemptions::AgencyLetter& letter)
    {
        return exemptions::TotalePlafondLettEsDDT(*session_, letter);
    }
    exemptions::PlafondState CheckSuperoPlafondFT(int id, bool showNotice)
    {
        return exemptions::CheckSuperoPlafondFT(*session_, id, showNotice);
    }
    exemptions::PlafondState CheckSuperoPlafondDDT(int id, bool showNotice)
    {
        return exemptions::CheckSuperoPlafondDDT(*session_, id, showNotice);
    }

    // Maintaining documents (maintenance/)
    bool AggiornaLogCancDoc(int id, Kind kind) { return logDeletion(session_, kind, id); }
    std::optional<int> CreaDocFittizioDaDDT(const QString& documentType, const QString& party,
                                            const documents::SourceNote& source)
    {
        return createLinkedNote(session_, documentType, party, source);
    }
    bool VerificaGruppiDDT(int id) { return documents::checkRowGroups(session_, id); }
    bool ModificaOperatoreDDT(int id, int operatorNumber)
    {
        return documents::setNoteOperator(session_, id, operatorNumber);
    }
    int GetCampoAccessiDDT(int id, const QString& flag) { return documents::accessFlag(session_, id, flag); }
    bool SetCampoAccessiDDT(int id, const QString& flag, int value)
    {
        // The flag is chosen by name at run time, so the compiler does not catch a misspelt one.
        // The same text must be used here and in GetCampoAccessiDDT to reach the same flag.
        return documents::setAccessFlag(session_, id, flag, value);
    }
    int VerificaSegnalazioniDDT(int id) { return documents::announceIntegrations(session_, id); }
    void ModificaCaricoRetroattiva(const documents::RetroactiveChange& change)
    {
        changeIncomingRow(session_, warehouse_, change);
    }

    // Registering a purchase invoice (registration/RegistrationProposal.h)
    documents::RegistrationProposal ProponiDatiRegistrazioneFtCarico(int id)
    {
        return documents::proposeRegistration(session_, id);
    }

    // Checks and look-ups while typing (entry/TransportCharge.h, entry/Lookups.h)
    std::optional<double> CheckSpeseTrasporto(const documents::Transport& transport)
    {
        return checkTransportCharge(session_, transport);
    }
    std::optional<int> MagazzinoLinea(const documents::LineSource& source)
    {
        // Pass the same source here and to MagazzinoLineaLabel, so that the number and the caption
        // shown to the user speak of the same line.
        return warehouseOfLine(session_, warehouse_, source);
    }
    QString MagazzinoLineaLabel(const documents::LineSource& source)
    {
        return warehouseCaption(session_, warehouse_, source);
    }
    int AperturaMagazzino(int number) { return warehouse::latestOpening(session_->IBTransaction1, number); }
    std::optional<int> RicavaAgenteZona(const QString& code, const QString& extension,
                                        const QString& customer)
    {
        return documents::agentOfZone(session_, code, extension, customer);
    }
    QString DecodificaClienteVeicolo(const QString& vehicle)
    {
        return documents::customerOfVehicle(session_, vehicle);
    }
    bool EsclusioneLinee(const QString& lineType) { return documents::hasExcludedLines(session_, lineType); }
    static bool VerificaEsistenzaStampante(const QString& device)
    {
        return documents::isInstalledPrinter(device);
    }
    std::optional<documents::ExternalProcedure> ProceduraEsternaPersonalizzata(const QString& keyPart1,
                                                                               const QString& keyPart2)
    {
        return documents::externalProcedure(session_, keyPart1, keyPart2);
    }
    static QString NormalizzaPerNomeFile(const QString& text) { return documents::asFileName(text); }

    // A customer's model, and the remote print service (entry/ModelTags.h, entry/PrintService.h)
    static std::optional<QString> EstraiModelloPersDaNoteCli(const QString& notes, const QString& line,
                                                             const QString& documentType)
    {
        return documents::modelInNotes(notes, line, documentType);
    }
    TCorvanWayPrintConf LoadCorvanWayPrintConf() { return documents::loadPrintService(session_); }
    bool SaveCorvanWayPrintConf(const TCorvanWayPrintConf& service)
    {
        // Takes the whole configuration, not single values, so a caller that changes one of them
        // should start from what LoadCorvanWayPrintConf returned.
        return documents::savePrintService(session_, service);
    }

private:
    // Picks the caller's transaction, or the session's IBTransaction1 when the pointer is null. It
    // creates nothing and takes no ownership: a transaction passed in must outlive the call and
    // remains the caller's.
    db::Transaction& orSession(db::Transaction* given) const
    {
        return given ? *given : session_->IBTransaction1;
    }
    // Decides by the model held in the inherited settings, as loaded when the module was made. The
    // check does more than answer: it also warns, so call it only where the operator should be
    // told.
    bool hasDecoder() const { return documents::checkDecodingModel(ModelloPersonalizzazioni); }
    documents::CustomerCode decoded(const QString& code) { return {session_, warehouse_, code}; }
    // Needs the session and the code but not the warehouse module, which decoded passes as well.
    documents::OldestCode oldest(const QString& code) const { return {session_, code}; }

    // Declared before warehouse_, and therefore built before it and destroyed after it. Keep this
    // order, which the constructor's list follows too.
    SessionCell session_;
    TDataModuleMagF warehouse_;
};

} // namespace torvi
