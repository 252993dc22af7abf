/*
 * Adds, deletes, counts and describes the parcels in PKLISTCOLLI and their contents in
 * PKLISTARTICOLI. The queries on a document share one filter, `ofDocument`, and take its
 * parameters from `keyOf`. Single values are read through `committedValue`, in a new transaction
 * each time. Adding a parcel also takes a claim on the document's series, so that two workstations
 * do not give out the same progressive.
 */
#include "documents/parcels/Parcels.h"

#include "documents/headers/NumberClaim.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Database.h"
#include "session/helpers/Dates.h"
#include "session/helpers/Texts.h"

namespace torvi::documents {
namespace {

// Expects PKLISTCOLLI under the alias C and the parameters supplied by `keyOf`. It opens the where
// clause, so further conditions follow with "and". A null ANNULLATO counts as not cancelled.
const QString ofDocument =
    " where C.IDDOC = :document and C.LINEADOC = :line and coalesce(C.ANNULLATO, 0) = 0";
// Refers to C as well, and can be negated to find the empty parcels.
const QString isFilled = "exists (select 1 from PKLISTARTICOLI A where A.IDCOLLO = C.ID)";

// Adds document and line to the statement's own parameters, which must not use those two names.
db::Params keyOf(const PackedDocument& document, db::Params others = {})
{
    others.insert(others.end(), {{"document", document.id}, {"line", document.line}});
    return others;
}

// A new transaction sees what other workstations have committed up to now, but nothing that the
// caller has written and not yet committed.
db::Value committedValue(SessionCell session, const QString& select, const db::Params& params)
{
    return db::Transaction(session->IBDatabase1).scalar(select, params);
}

} // namespace

// A missing or unreadable width becomes 6, and a negative one 0. The number is aligned to the
// right and the blanks before it become zeros: with a width of 6, parcel 42 gives "000042" after
// the prefix. The prefix is added afterwards, so blanks in it are left as they are.
QString parcelCode(SessionCell session, int parcel)
{
    const int width = std::max(0, text::parseInteger(session->ValoreTabX("NCarRiempCollo")).value_or(6));
    return session->ValoreTabX("PrefissoCollo") +
           AllineaADestra(QString::number(parcel), width).replace(u' ', u'0');
}

std::optional<int> addParcel(SessionCell session, const NewParcel& parcel)
{
    // Checked before the transaction and the claim, so that a bad date leaves nothing to undo.
    if (!DataValida(parcel.documentDate))
        throw Error("La data del documento non è valida");
    db::Transaction transaction(session->IBDatabase1, db::mask::serverDefault);
    // The claim's key holds both line and ID, because documents of different lines may have the
    // same ID.
    SeriesClaim claim(transaction,
                      text::format("PKLISTCOLLI|%s|%d", parcel.document.line, parcel.document.id),
                      text::format("i colli del documento %d", parcel.document.id));
    // Read after the claim, so as to see the parcel that another workstation has just added.
    const int last = committedValue(session, "select max(PROGINCOLLIDOC) from PKLISTCOLLI C" + ofDocument,
                                    keyOf(parcel.document))
                         .integer();
    // The ID is drawn before the insert because the parcel's code is made from it.
    const int id = session->ValoreGeneratore("IDPKLISTCOLLICOUNTER").integer();
    // The progressive is one above the highest in use, not the count plus one. With 1, 3 and a
    // cancelled 4, the highest is 3 and the new parcel gets 4; a gap such as 2 is not filled. Zero
    // label copies are stored as null.
    const db::Params values =
        keyOf(parcel.document, {{"id", id},
                                {"code", parcelCode(session, id)},
                                {"date", parcel.documentDate},
                                {"number", parcel.documentNumber},
                                {"total", parcel.totalParcels},
                                {"progressive", last + 1},
                                {"copies", parcel.labelCopies == 0 ? db::null : parcel.labelCopies},
                                {"serial", db::nullIfEmpty(parcel.cartonSerial)},
                                {"type", db::nullIfEmpty(parcel.cartonType)}});
    try {
        transaction.execute(
            "insert into PKLISTCOLLI (ID, CODICE, LINEADOC, IDDOC, DATADOC, NUMERODOC, TOTCOLLIDOC, "
            "PROGINCOLLIDOC, COPIEETICHETTA, SERIALE2CARTONE, TIPOCARTONE) values (:id, :code, :line, "
            ":document, :date, :number, :total, :progressive, :copies, :serial, :type)",
            values);
        // Claim and parcel belong to the same transaction, so the claim is kept before the commit.
        // A failed insert skips both steps.
        claim.keep();
        transaction.commit();
        return id;
    } catch (const Error& error) {
        ui::showError("Errore interno durante l'aggiunta di un nuovo collo\r" + messageOf(error));
        return std::nullopt;
    }
}

// The contents go first, so that no article is left pointing to a parcel that is gone. One commit
// covers both deletions.
bool deleteParcel(SessionCell session, int parcel)
{
    try {
        db::Transaction transaction(session->IBDatabase1);
        transaction.execute("delete from PKLISTARTICOLI where IDCOLLO = :id", {{"id", parcel}});
        transaction.execute("delete from PKLISTCOLLI where ID = :id", {{"id", parcel}});
        transaction.commit();
        return true;
    } catch (const Error& error) {
        saveFailedStatement(error);
        ui::showError(text::format("Errore interno durante l'eliminazione del collo %d", parcel));
        return false;
    }
}

bool deleteEmptyParcels(SessionCell session, const PackedDocument& document, int atMost)
{
    // The list is read in full before the first deletion. A negative `atMost` becomes 0 and
    // selects nothing, which counts as success. With empty parcels 11, 12 and 15 and a limit of 2,
    // parcels 15 and 12 are deleted.
    const std::vector<db::Row> empty = db::Transaction(session->IBDatabase1)
                                           .all("select first :wanted ID from PKLISTCOLLI C" + ofDocument +
                                                    " and not " + isFilled + " order by ID desc",
                                                keyOf(document, {{"wanted", std::max(atMost, 0)}}));
    // Each deletion commits by itself, so those made before a failure remain. `all_of` stops at
    // the first false.
    return std::ranges::all_of(
        empty, [&](const db::Row& parcel) { return deleteParcel(session, parcel.integer("ID")); });
}

// The filter leaves the totals of cancelled parcels as they were. On an error the statement is
// saved and the result is false; a document without parcels gives true.
bool voidParcelTotal(SessionCell session, const PackedDocument& document)
{
    try {
        db::Transaction transaction(session->IBDatabase1);
        transaction.execute("update PKLISTCOLLI C set TOTCOLLIDOC = -1" + ofDocument, keyOf(document));
        transaction.commit();
        return true;
    } catch (const Error& error) {
        saveFailedStatement(error);
        return false;
    }
}

int countParcels(SessionCell session, const PackedDocument& document)
{
    return committedValue(session, "select count(*) from PKLISTCOLLI C" + ofDocument, keyOf(document))
        .integer();
}

int countFilledParcels(SessionCell session, const PackedDocument& document)
{
    // The test is an "exists", not a join, so a parcel with several articles counts once.
    return committedValue(session, "select count(*) from PKLISTCOLLI C" + ofDocument + " and " + isFilled,
                          keyOf(document))
        .integer();
}

QString parcelCodeAt(SessionCell session, const PackedDocument& document, int progressive)
{
    return committedValue(session,
                          "select CODICE from PKLISTCOLLI C" + ofDocument +
                              " and PROGINCOLLIDOC = :progressive",
                          keyOf(document, {{"progressive", progressive}}))
        .text();
}

// Adds up all the articles in the parcel, whatever their code. It goes by the parcel's ID alone,
// without `ofDocument`.
int packedQuantity(SessionCell session, int parcel)
{
    return committedValue(session, "select sum(QUANTITA) from PKLISTARTICOLI where IDCOLLO = :id",
                          {{"id", parcel}})
        .integer();
}

QString packingSummary(SessionCell session, const PackedDocument& document, const QString& article,
                       const QString& extension)
{
    db::Transaction transaction(session->IBDatabase1);
    QString summary;
    // An empty extension is passed as null, and "is not distinct from" matches null with null,
    // where "=" would find nothing. Each matching content row adds its own entry, so a parcel that
    // holds the article twice appears twice. The query sets no order, so callers cannot count on
    // ascending parcels.
    for (const db::Record& row : transaction.select(
             "select C.PROGINCOLLIDOC, A.QUANTITA, A.DIMENSIONI, A.PESO "
             "from PKLISTCOLLI C join PKLISTARTICOLI A on A.IDCOLLO = C.ID" +
                 ofDocument + " and A.ARTICOLO = :article and A.ESTENSIONE is not distinct from :extension",
             keyOf(document, {{"article", article}, {"extension", db::nullIfEmpty(extension)}}))) {
        summary += text::format("%s=%s;", row.text("PROGINCOLLIDOC"), row.text("QUANTITA"));
        if (!row.text("DIMENSIONI").isEmpty())
            summary += text::format("D=%s;", row.text("DIMENSIONI"));
        // Only a null weight is left out; a stored weight of 0 is still written.
        if (!row.isNull("PESO"))
            summary += text::format("P=%s;", row.text("PESO"));
    }
    return summary;
}

} // namespace torvi::documents
