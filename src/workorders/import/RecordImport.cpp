/*
 * Writes articles, work orders and hides as database rows, one record at a time. An article is
 * coded in each of its sizes, a work order becomes an ORDC row with its size rows, and the hides
 * of a file share one incoming note, made when the first of them arrives. Whether an order already
 * in the database may be added to is settled by two flags, one for work orders and one for the
 * note, and by the history that the runs of a window share. A refused row is logged and skipped,
 * and nothing here commits.
 */
#include "workorders/import/RecordImport.h"

#include "platform/text/Format.h"
#include "platform/text/Italian.h"

namespace torvi {
namespace {

/// The one customer who sends these files.
constexpr char customerCode[] = "0001";

// Texts made once, since the statements are found by their text for every record.
const QString findSize =
    QStringLiteral("select first 1 ID from ANAMAG where CODICE = :code and ESTENSIONE = :size");
// Matches the code in whatever size it is stored, since a hide has none.
const QString findHideArticle = QStringLiteral("select first 1 ID from ANAMAG where CODICE = :code");

// TIPORICHIESTA holds the barcode, as insertOrder writes it.
const QString workOrdersOfOrder = QStringLiteral(
    "select TIPORICHIESTA from ORDC where NUMEROORDINECLI = :orderNumber and DATAORDINECLI = :orderDate");
const QString findOrder = QStringLiteral(
    "select first 1 ID from ORDC where NUMEROORDINECLI = :orderNumber and DATAORDINECLI = :orderDate");
// The ID is drawn and returned by the one statement, and the rows of the work order are then tied
// to it.
const QString insertOrder = QStringLiteral(R"(
    insert into ORDC (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, TIPORICHIESTA, CODICECLIENTE, SCARICATO,
                      NUMEROORDINECLI, DATAORDINECLI)
    values (gen_id(IDORDCCOUNTER, 1), :line, :type, :today, :number, :barcode, :customer, 0, :orderNumber, :orderDate)
    returning ID)");
const QString insertOrderRow = QStringLiteral(R"(
    insert into RIGHEORDC (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, ESTENSIONECODICE, DESCRIZIONE, QUANTITAINCIFRE)
    values (:id, :row, :code, :size, :description, :quantity))");
const QString setOrderNote = QStringLiteral("update ORDC set NOTE = :note where ID = :id");

// Neither the type nor the supplier counts: a note of the same line, date and number is taken for
// this order's, whoever supplied it.
const QString findNote = QStringLiteral(R"(
    select first 1 ID from DDTCAR
    where LINEA = :noteLine and DATADOCUMENTO = :orderDate and NDOCUMENTO = :orderNumber)");
const QString insertNote = QStringLiteral(R"(
    insert into DDTCAR (ID, LINEA, TIPODOCUMENTO, DATADOCUMENTO, NDOCUMENTO, CODICEFORNITORE, SCARICATO)
    values (gen_id(IDDDTCARCOUNTER, 1), :noteLine, :type, :orderDate, :orderNumber, :supplier, 0)
    returning ID)");
const QString SQLSeriali = QStringLiteral(R"(
    insert into SERIALI (ID, SERIALE, DATACREAZIONE, LINEACREAZIONE, IDDOCCREAZIONE, NRIGACREAZIONE, CODICEARTICOLO,
                         DATADOC, NUMERODOC, CODICEFORN, DESCRIZIONEARTICOLO, QUANTITA)
    values (gen_id(IDSERIALICOUNTER, 1), :serial, :today, :noteLine, :noteId, :row, :code,
            :orderDate, :orderNumber, :supplier, :description, :quantity))");
const QString insertNoteRow = QStringLiteral(R"(
    insert into RIGHEDDTCAR (CODICEDOCUMENTO, NRIGA, CODICEARTICOLO, DESCRIZIONE, UDM, SERIALE, QUANTITAINCIFRE)
    values (:noteId, :row, :code, :description, :unit, :serial, :quantity))");
// ID_ORDINE takes the ID of the incoming note. The work order is known here only by the customer's
// number, in NUMEROBOLLACLI.
const QString insertLink = QStringLiteral(R"(
    insert into QJ_PELLI_ORDINI (ID, ID_ORDINE, SERIALE_PELLAME, CODICE_PELLAME, NUMEROBOLLACLI)
    values (gen_id(CODICEQJ_PELLI_ORDINICOUNTER, 1), :noteId, :serial, :code, :workOrder))");

/// Sets the values of the first parameters, in their order.
void fill(db::Params& params, std::initializer_list<db::Value> values)
{
    // Values go in by position and names are not checked, so each list must follow the order in
    // which its parameters were declared and must not be longer. Parameters beyond the list keep
    // their values: for orderValues_ two are set, and line, type, customer and the file's own stay
    // as the constructor left them.
    auto param = params.begin();
    for (const db::Value& value : values)
        (param++)->value = value;
}

} // namespace

// Either flag starts true when the file continues its order, or when it is new and this window has
// already begun that part of the order. Otherwise the first work order or hide asks the database.
// The parameter sets are built through withFileValues, which reads fileValues_, so that member
// must stay declared before orderValues_ and hideValues_.
RecordImport::RecordImport(Context context, CustomerOrder order, bool isNewFile, Continues continues)
    : context_(std::move(context)), transaction_(context_.session->IBTransaction1), order_(std::move(order)),
      mayCreateWorkOrders_(continues == Continues::Order ||
                           (isNewFile && context_.history.withWorkOrders.contains(order_))),
      mayCreateNote_(continues == Continues::Order ||
                     (isNewFile && context_.history.withIncomingNote.contains(order_))),
      fileValues_{{"orderNumber", order_.number},
                  {"orderDate", order_.date},
                  {"today", today_},
                  {"noteLine", text::storedForm(context_.settings.noteLine)},
                  {"supplier", text::storedForm(context_.settings.hideSupplier)}},
      orderValues_(withFileValues({{"number", {}},
                                   {"barcode", {}},
                                   {"line", text::storedForm(context_.settings.orderLine)},
                                   {"type", text::storedForm(context_.settings.orderType)},
                                   {"customer", customerCode}})),
      hideValues_(withFileValues({{"noteId", {}},
                                  {"row", {}},
                                  {"code", {}},
                                  {"description", {}},
                                  {"unit", {}},
                                  {"quantity", {}},
                                  {"serial", {}},
                                  {"workOrder", {}}}))
{
    // A file that goes on with an order begun in this window may bring again some of its work orders.
    if (mayCreateWorkOrders_) {
        for (const db::Record& workOrder : transaction_.select(workOrdersOfOrder, withFileValues({})))
            importedWorkOrders_.insert(workOrderKey(workOrder.text("TIPORICHIESTA")));
    }
}

void RecordImport::write(const WorkOrderFile::Record& record)
{
    // A file's note is made once: while noteId_ is empty each hide tries again to create it, and a
    // hide that finds no note to go on is not written.
    if (const auto* article = std::get_if<ArticleRecord>(&record))
        ImportaAnamag(*article);
    else if (const auto* workOrder = std::get_if<WorkOrderRecord>(&record))
        ImportaBolla(*workOrder);
    else if (const auto& hide = std::get<HideRecord>(record); noteId_ || ImportaDdtCarico(hide))
        ImportaAnamagDdtCarico(hide);
}

// The result may hold more values than a statement names: findOrder, for one, uses just the number
// and the date.
db::Params RecordImport::withFileValues(db::Params values) const
{
    values.insert(values.end(), fileValues_.begin(), fileValues_.end());
    return values;
}

std::optional<db::Value> RecordImport::tryInsert(const QString& statement, const db::Params& values,
                                                 const char* table, const QString& line,
                                                 const QString& heading)
{
    try {
        // The cache is keyed by the statement's text, so a repeated insert reuses its entry with
        // new values.
        return statements_[statement].scalar(values);
    } catch (const db::DatabaseError& error) {
        // Anything else leaves the file's work unsure, and so undoes all of it.
        if (!error.isRefused() && !error.isDuplicateKey())
            throw;
        // A refusal undoes that one statement alone, so the rows written before it remain in the
        // transaction.
        context_.log(heading + abridged(messageOf(error)));
        context_.log(text::format("Impossibile creare %s %s", table, abridged(line)));
        context_.log(error.sql().simplified());
        return std::nullopt;
    }
}

void RecordImport::ImportaAnamag(const ArticleRecord& article)
{
    // Sizes left blank in the file are kept as empty entries and passed over here. A size that
    // cannot be coded is logged, and the next is still tried.
    for (const QString& size : article.sizes) {
        if (size.isEmpty() || statements_[findSize].first({{"code", article.code}, {"size", size}}))
            continue;
        if (!context_.documents.CodificaInAnaMAg(
                {.code = article.code, .extension = size, .description = article.description}, false))
            context_.log("Impossibile codificare articolo anamag " + abridged(article.line));
    }
}

void RecordImport::ImportaBolla(const WorkOrderRecord& workOrder)
{
    // Until the flag is set, one row of the order in the database is enough to turn the work order
    // away, with a log line for each.
    if (!mayCreateWorkOrders_) {
        if (statements_[findOrder].first(withFileValues({})))
            return context_.log(text::format("Ordine cliente (bolletta) %s %s già importato", order_.number,
                                             text::date(order_.date)));
        // Set before the first insert, since the second work order of this file would otherwise
        // find the first and be refused as already imported. The history lets a later new file of
        // the same order go on with it.
        mayCreateWorkOrders_ = true;
        context_.history.withWorkOrders << order_;
    } else if (importedWorkOrders_.contains(workOrderKey(workOrder.barcode))) {
        return context_.log(text::format("Bolla di lavoro %s (%s) dell'ordine cliente %s %s già importata",
                                         abridged(workOrder.number), abridged(workOrder.barcode),
                                         order_.number, text::date(order_.date)));
    }

    fill(orderValues_, {workOrder.number, workOrder.barcode});
    const auto id = tryInsert(insertOrder, orderValues_, "ORDC", workOrder.line);
    if (!id)
        return;
    // Counts the ORDC row, whatever becomes of its size rows.
    ++workOrdersCreated_;
    writeOrderRows(id->integer(), workOrder);
}

// Numbers the rows from 1 and adds up the pairs for the note: 2 of size 350 and 3 of size 360 give
// rows 1 and 2 and a total of 5. A refused row ends the work, so the later sizes and the note are
// not written.
void RecordImport::writeOrderRows(int orderId, const WorkOrderRecord& workOrder)
{
    const ArticleRecord& article = workOrder.article;
    int row = 0;
    qint64 total = 0;
    for (const auto& [size, quantity] : workOrder.quantities) {
        fill(rowValues_, {orderId, ++row, article.code, size, quantity, article.description});
        if (!tryInsert(insertOrderRow, rowValues_, "RIGHEORDC", workOrder.line))
            return;
        total += quantity;
    }
    const QString note =
        text::format("%s - %s - %d - <MODELLO: %s>", article.code, article.description, total, article.model);
    fill(noteValues_, {orderId, note});
    statements_[setOrderNote].run(noteValues_);
}

bool RecordImport::ImportaDdtCarico(const HideRecord& hide)
{
    const db::Params values = withFileValues({{"type", text::storedForm(context_.settings.noteType)}});
    // As with work orders, the database is asked just until the flag is set. A note found there
    // turns away every hide of the file, each with its own log line.
    if (!mayCreateNote_) {
        if (statements_[findNote].first(values)) {
            context_.log(text::format("DDT car già esistente %s %s", order_.number, text::date(order_.date)));
            return false;
        }
        mayCreateNote_ = true;
        context_.history.withIncomingNote << order_;
    }

    const auto id = tryInsert(insertNote, values, "DDTCAR", hide.line);
    if (id)
        noteId_ = id->integer();
    return id.has_value();
}

// The set spares a query for each hide: a hundred hides of one code look it up once. A code that
// could not be created is not remembered, so the next hide tries it again.
bool RecordImport::ensureHideArticle(const HideRecord& hide)
{
    if (hideArticles_.contains(hide.code))
        return true;
    if (statements_[findHideArticle].first({{"code", hide.code}})) {
        hideArticles_.insert(hide.code);
        return true;
    }
    if (!context_.documents.CodificaInAnaMAg({.code = hide.code, .description = hide.description}, false)) {
        context_.log("ImportaAnamagDdtCarico Impossibile codificare articolo " + abridged(hide.line));
        return false;
    }
    // Runs for a newly coded article alone. One that the company had already keeps its supplier
    // and unit.
    transaction_.execute("update ANAMAG set FORNITORE = :supplier, UDM = :unit where CODICE = :code",
                         withFileValues({{"unit", hide.unit}, {"code", hide.code}}));
    hideArticles_.insert(hide.code);
    return true;
}

void RecordImport::ImportaAnamagDdtCarico(const HideRecord& hide)
{
    if (!ensureHideArticle(hide))
        return;
    const QString serial = newSerials_.next();
    db::Params& values = hideValues_;
    fill(values, {noteId_, noteRow_, hide.code, hide.description, hide.unit, hide.quantity, serial});
    // The serial's row goes first, and when it is refused the note's row is not tried.
    const bool isOnNote = tryInsert(SQLSeriali, values, "RIGHEDDTCAR", hide.line,
                                    "Errore interno durante la creazione del seriale:\r") &&
                          tryInsert(insertNoteRow, values, "RIGHEDDTCAR", hide.line);
    if (!isOnNote)
        return;
    serials_ << serial;
    // Advances only for a hide that reached the note, so the rows have no gaps: if the hide for
    // row 3 is refused, the next one takes row 3.
    ++noteRow_;

    // The reference stays good through the loop because values is not resized there. Each pass
    // changes the work order alone, and the note, serial and code remain those of this hide.
    db::Value& workOrder = std::ranges::find(values, QString("workOrder"), &db::Param::name)->value;
    for (const QString& number : hide.workOrderNumbers) {
        workOrder = number;
        // The result is not needed: a refused link is logged, while the hide and its other links
        // stand.
        tryInsert(insertLink, values, "QJ_PELLI_ORDINI", hide.line);
    }
}

} // namespace torvi
