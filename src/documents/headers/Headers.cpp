/*
 * Creates document headers, numbers them and shows the operator why one could not be created.
 * addHeader without a number runs startHeader, which claims the series, takes the next number and
 * inserts, and then commits. The claim must come before the number is read and hold until the
 * transaction ends. Functions that return an optional give nothing once the error has been shown,
 * so their callers need not show it again. insertCustomerOrder instead throws, and leaves the
 * commit to its caller.
 */
#include "documents/headers/Headers.h"

#include "documents/headers/NumberClaim.h"
#include "documents/headers/Numbering.h"
#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Database.h"

namespace torvi::documents {
namespace {

const QString insertFailed = "Errore interno: impossibile inserire un nuovo record";

/// What a kind of header has besides the columns that all share.
struct OwnColumns {
    // The generator that supplies the ID.
    const char* generator;
    // Spliced into the insert together with the values, so both lists must agree in number and
    // order. The only parameter they may use beyond the shared ones is :serdoc.
    const char* names;
    const char* values;
};

// In the order of the kinds.
constexpr OwnColumns ownColumns[] = {
    {"IDDDTCOUNTER", "FATTURATO, GENERARENOTEESENZIONE, SERDOC, DATAPARTENZAMERCE", "0, 0, :serdoc, null"},
    {"IDDDTCARCOUNTER", "FATTURATO, GENERARENOTEESENZIONE, SERDOC, DATAARRIVOMERCE", "0, 0, :serdoc, null"},
    {"IDFATTURECOUNTER", "PAGATO, REGISTRATO, ACC, DATAPARTENZAMERCE", "0, 0, 0, null"},
    {"IDFATTURECARCOUNTER", "PAGATO, REGISTRATO, ACC, DATAARRIVOMERCE", "0, 0, 0, null"},
    {"IDORDFCOUNTER", "FATTURATO, SERDOC", "0, :serdoc"},
    {"IDORDCCOUNTER", "FATTURATO, SERDOC", "0, :serdoc"},
    {"IDCORRISPCOUNTER", "FATTURATO, GENERARENOTEESENZIONE, DATAPARTENZAMERCE", "0, 0, null"},
};

int insertHeader(SessionCell session, db::Transaction& transaction, DocumentKind kind,
                 const NewHeader& header, const QString& number)
{
    // The kind's numeric value is the index: a new kind needs its own entry at the same position,
    // or this reads the wrong one or runs past the end.
    const OwnColumns& own = ownColumns[static_cast<int>(kind)];
    // Drawn before the insert because SERDOC is built from it: line VEN and ID 42 give VEN00042.
    const int id = session->ValoreGeneratore(own.generator).integer();
    transaction.execute(
        text::format(
            "insert into %s (ID, LINEA, DATADOCUMENTO, NDOCUMENTO, TIPODOCUMENTO, OPERATORE, STAMPATO, SCARICATO, %s) "
            "values (:id, :line, :date, :number, :type, :user, 0, 0, %s)",
            tablesOf(kind).header, own.names, own.values),
        {{"id", id},
         {"line", header.line},
         {"date", header.date},
         {"number", db::nullIfEmpty(number)},
         {"type", db::nullIfEmpty(header.type)},
         {"user", session->GetNumUser()},
         {"serdoc", header.line + text::zeroFilled(id, 5)}});
    return id;
}

/// Until the transaction ends, no other workstation numbers a document of that kind and line.
SeriesClaim claimLine(db::Transaction& transaction, DocumentKind kind, const QString& line)
{
    // The key joins the header table and the line, so kinds kept in different tables, or different
    // lines, do not wait for each other.
    return SeriesClaim(transaction, text::format("%s|%s", tablesOf(kind).header, line),
                       text::format("i documenti della linea %s", line));
}

bool isServerLost(const std::exception& error)
{
    // On a pointer, dynamic_cast gives null for any other kind of error instead of throwing.
    const auto* failure = dynamic_cast<const db::DatabaseError*>(&error);
    return failure && failure->isServerLost();
}

/// An invoice says why; so does every kind when the server is gone, since no retry can help until it is back.
void tellInsertFailed(DocumentKind kind, const Error& error)
{
    if (kind == DocumentKind::DeliveryNote)
        saveFailedStatement(error);
    const bool saysWhy = kind == DocumentKind::Invoice || isServerLost(error);
    ui::showError(saysWhy ? insertFailed + u'\r' + messageOf(error) : insertFailed);
}

/// On the session's transaction, without committing it.
std::optional<int> tryInsertHeader(SessionCell session, DocumentKind kind, const NewHeader& header,
                                   const QString& number)
{
    try {
        // The error is caught here, so callers learn of a failure from the empty result and not
        // from an exception.
        return insertHeader(session, session->IBTransaction1, kind, header, number);
    } catch (const Error& error) {
        tellInsertFailed(kind, error);
        return std::nullopt;
    }
}

std::optional<int> committed(SessionCell session, DocumentKind kind, std::optional<int> id)
{
    // An empty ID comes from a step that has already told the operator, so it passes through
    // without a second message.
    if (!id)
        return id;
    try {
        // This commits whatever else is pending on the session's transaction too, and keeps that
        // transaction open for further work. Callers with their own unfinished changes there
        // should use startHeader.
        session->IBTransaction1.commitRetaining();
        return id;
    } catch (const Error& error) {
        tellInsertFailed(kind, error);
        return std::nullopt;
    }
}

/// The number, when given, replaces the note's own.
std::optional<int> clearTransport(SessionCell session, DocumentKind kind, int id,
                                  const std::optional<QString>& number)
{
    try {
        // Without a number, coalesce leaves NDOCUMENTO as it was inserted.
        session->IBTransaction1.execute(
            text::format("update %s set CAUSALETRASPORTO = null, TRASPORTOACURA = null, PORTO = null, "
                         "LUOGODIPARTENZA = null, NDOCUMENTO = coalesce(:number, NDOCUMENTO) where ID = :id",
                         tablesOf(kind).header),
            {{"id", id}, {"number", number}});
        session->IBTransaction1.commitRetaining();
        return id;
    } catch (const Error&) {
        // addHeader has already committed the header, so this undoes the update and not the
        // insert.
        session->IBTransaction1.rollbackRetaining();
        ui::showError(insertFailed);
        return std::nullopt;
    }
}

} // namespace

std::optional<int> addHeader(SessionCell session, DocumentKind kind, const NewHeader& header)
{
    return committed(session, kind, startHeader(session, kind, header));
}

std::optional<int> addHeader(SessionCell session, DocumentKind kind, const NewHeader& header,
                             const QString& number)
{
    // The caller brings the number, so no series is claimed and none is counted on.
    return committed(session, kind, tryInsertHeader(session, kind, header, number));
}

std::optional<int> startHeader(SessionCell session, DocumentKind kind, const NewHeader& header)
{
    try {
        // With this user setting on, the note is stored with a null number, so there is no series
        // to claim.
        if (kind == DocumentKind::DeliveryNote && session->isOn("NumDocDDT", Scope::User))
            return tryInsertHeader(session, kind, header, QString());
        // Claimed before nextNumber runs: otherwise two workstations could read the same last
        // number and both use the one after it.
        SeriesClaim claim = claimLine(session->IBTransaction1, kind, header.line);
        const auto id =
            tryInsertHeader(session, kind, header, nextNumber(session, kind, header.line, header.date));
        // tryInsertHeader does not throw on a failed insert, so the ID must be tested; the claim
        // is kept only for a number that was really used.
        if (id)
            claim.keep();
        return id;
    } catch (const Error& error) {
        // Any other failure to number is the caller's to show.
        if (!isServerLost(error))
            throw;
        tellInsertFailed(kind, error);
        return std::nullopt;
    }
}

std::optional<int> addNoteWithoutTransport(SessionCell session, DocumentKind kind, const NewHeader& header)
{
    const auto id = addHeader(session, kind, header);
    // Passing no number keeps the one that addHeader gave the note.
    return id ? clearTransport(session, kind, *id, std::nullopt) : id;
}

std::optional<int> addPickingList(SessionCell session, const NewHeader& header)
{
    const auto id = addHeader(session, DocumentKind::DeliveryNote, header);
    if (!id)
        return std::nullopt;
    // A picking list is stored as a delivery note. It first goes through that kind's numbering,
    // and this second step replaces the number with one from the picking lists' own series.
    return clearTransport(session, DocumentKind::DeliveryNote, *id,
                          nextPickingListNumber(session, header.line, header.date));
}

std::optional<int> addCustomerOrder(SessionCell session, const NewHeader& header)
{
    try {
        // Goes through the throwing function, so a failed insert and a failed commit end in the
        // same message, which gives no reason.
        const int id = insertCustomerOrder(session, session->IBTransaction1, header);
        session->IBTransaction1.commitRetaining();
        return id;
    } catch (const Error&) {
        ui::showError(insertFailed);
        return std::nullopt;
    }
}

// Neither commits nor shows errors, so a caller can add its own changes to the same transaction
// and commit them together with the order.
int insertCustomerOrder(SessionCell session, db::Transaction& transaction, const NewHeader& header)
{
    constexpr auto kind = DocumentKind::CustomerOrder;
    SeriesClaim claim = claimLine(transaction, kind, header.line);
    const int id =
        insertHeader(session, transaction, kind, header, nextNumber(session, kind, header.line, header.date));
    // Reached only when the insert succeeded; an exception leaves the claim unkept.
    claim.keep();
    return id;
}

} // namespace torvi::documents
