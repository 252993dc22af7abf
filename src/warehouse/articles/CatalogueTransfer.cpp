/*
 * Copies supplier catalogue rows from LISTINO into the article master ANAMAG. The catalogue is
 * read through IBTransaction2, while articles are written through IBTransaction1. Both transfers
 * share insertArticle, which reports a failed insert as an empty result and leaves the rollback to
 * its caller. The single transfer commits its article and then starts the price histories, whereas
 * the range transfer commits once, after its last row.
 */
#include "warehouse/articles/CatalogueTransfer.h"

#include "platform/firebird/Columns.h"
#include "platform/firebird/StatementCache.h"
#include "session/helpers/Database.h"
#include "warehouse/prices/PriceHistory.h"

namespace torvi::warehouse {
namespace {

/// A column of the article master, and the catalogue's column that fills it.
constexpr std::pair<const char*, const char*> copiedColumns[] = {
    {"CODICE2", "CODICEART2"},
    {"CODICE3", "CODICEART3"},
    {"FORNITORE", "CODICEFORN"},
    {"DESCRIZIONE1", "DESCRIZIONE"},
    {"CLASSIFICAZIONE1", "CLASSIFICAZIONE1"},
    {"CLASSIFICAZIONE2", "CLASSIFICAZIONE2"},
    {"CLASSIFICAZIONE3", "CLASSIFICAZIONE3"},
    {"CLASSIFICAZIONE4", "CLASSIFICAZIONE4"},
    {"CLASSIFICAZIONE5", "CLASSIFICAZIONE5"},
    {"CLASSIFICAZIONE6", "CLASSIFICAZIONE6"},
    {"INFO1", "INFO1"},
    {"INFO2", "INFO2"},
    {"INFO3", "INFO3"},
    {"INFO4", "INFO4"},
    {"INFO5", "INFO5"},
    {"INFO6", "INFO6"},
    {"UDM", "UDM"},
    {"CODIVA", "CODIVA"},
    {"NOTE", "NOTE"},
    {"PREZZOLISTINOFORNITORE", "PRLISTINO"},
    {"SCONTO1", "SCONTO1"},
    {"SCONTO2", "SCONTO2"},
    {"SCONTO3", "SCONTO3"},
    {"PREZZOACQUISTONETTO", "PRACQNETTO"},
    {"PERCONERI", "PERCONERI"},
    {"NETTOPIUONERI", "NETPIUONER"},
    {"PERCRICARICOVENDITA", "PERCRICVEN"},
    {"PREZZOVENDITA", "PREZZOVEN"},
};

/// Throws only when the id cannot be drawn; nothing means that the insert failed.
std::optional<int> insertArticle(TTabXForm& session, db::StatementCache& statements,
                                 const db::Record& catalogueRow, const ArticleKey& article,
                                 db::Params columns)
{
    // Drawn outside the try, so a failure here reaches the caller as an exception and does not
    // become an empty result.
    const int id = session.ValoreGeneratore("IDANAMAGCOUNTER").integer();
    // The parameter is a copy that already holds the caller's own columns, such as TIPOARTICOLO. A
    // caller must not pass a column that is added here or listed in copiedColumns, or the insert
    // would name it twice.
    columns.insert(columns.end(), {{"ID", id},
                                   {"CODICE", db::nullIfEmpty(article.code)},
                                   {"ESTENSIONE", db::nullIfEmpty(article.extension)},
                                   {"DATACREAZIONE", QDate::currentDate()},
                                   {"DATAULTIMAMODIFICA", QDate::currentDate()}});
    // A number is bound from its text too, which may have either decimal mark.
    for (const auto& [column, source] : copiedColumns)
        columns.push_back({column, db::nullIfEmpty(catalogueRow.text(source))});

    try {
        // Rows of a range bring the same column names in the same order, which lets the statement
        // cache reuse one statement for them.
        statements["insert into ANAMAG " + db::columnsAndValues(columns)].execute(columns);
        return id;
    } catch (const Error& error) {
        // The details of the error are kept here, since the caller learns only that there is no id
        // and shows a general text.
        saveFailedStatement(error);
        return std::nullopt;
    }
}

Transfer failure()
{
    // Serves both a catalogue row that is not found and an insert that fails; succeeded keeps its
    // default of false.
    return {.error = "Errore interno SQL. Ribaltamento articolo fallito."};
}

QString brandOf(TTabXForm& session, const QString& supplier)
{
    if (supplier.isEmpty())
        return {};
    return session.IBTransaction1
        .scalar("select CASA from CASEFORN where CODICEFORNITORE = :supplier", {{"supplier", supplier}})
        .text();
}

// Tells whether each history that is switched on could be started; a history that is switched off
// counts as a success.
bool startHistories(TTabXForm& session, const db::Record& catalogueRow, const ArticleKey& article)
{
    // An empty setting means that no list keeps this history, so the price is skipped and the
    // result is true. Otherwise the setting's text is the number of the list.
    const auto start = [&](const char* setting, PriceKind kind, const char* priceColumn, SameDay sameDay) {
        const QString list = session.ValoreTabX(setting);
        return list.isEmpty() || recordPrice(session, kind, {article, db::Value(list).integer()},
                                             catalogueRow.number(priceColumn), sameDay);
    };
    // The sale price goes first, and if it fails the public price is not tried. If the list
    // already has a price starting today, the sale history gives the article that list price,
    // while the public history leaves things as they are.
    return start("IDListStoPrVen", PriceKind::Sale, "PREZZOVEN", SameDay::RestoreArticle) &&
           (!session.isOn("AbilitaScoBasePrVendita") ||
            start("IDListStoPrPubl", PriceKind::Public, "PRLISTINO", SameDay::Ignore));
}

} // namespace

Transfer transferCatalogueRow(TTabXForm& session, int rowId, ArticleKey article, const QString& articleType)
{
    const auto row = session.IBTransaction2.first("select * from LISTINO where ID = :id", {{"id", rowId}});
    if (!row)
        return failure();
    // This must come before the insert: the completed key is also used for the histories and
    // returned to the caller.
    if (article.extension.isEmpty())
        article.extension = brandOf(session, row->text("CODICEFORN"));

    db::StatementCache statements(session.IBTransaction1);
    const auto id = insertArticle(
        session, statements, *row, article,
        {{"TIPOARTICOLO", db::nullIfEmpty(articleType)}, {"STATUS", articleType == u"L" ? 2 : 0}});
    if (!id) {
        session.IBTransaction1.rollbackRetaining();
        return failure();
    }
    // The article is committed before the histories begin, so a failing history cannot take it
    // away. The retaining commit keeps the transaction open for recordPrice, which uses it next.
    session.IBTransaction1.commitRetaining();
    // A failed history gives succeeded = false together with a valid articleId and no error text.
    // A caller must therefore not read false as "no article".
    return {.succeeded = startHistories(session, *row, article),
            .articleId = *id,
            .extension = article.extension};
}

Transfer transferCatalogueRows(TTabXForm& session, int firstId, int lastId, const QString& articleType)
{
    // Declared outside the loop so that the statements are kept from one row to the next.
    db::StatementCache statements(session.IBTransaction1);
    // A range without rows keeps this value: it succeeds, with articleId 0.
    Transfer transfer = {.succeeded = true};
    for (const db::Record& row :
         session.IBTransaction2.select("select * from LISTINO where ID between :first and :last order by ID",
                                       {{"first", firstId}, {"last", lastId}})) {
        // The extension is taken as the catalogue has it; the supplier's brand is not looked up
        // here.
        const ArticleKey article = {row.text("CODICE"), row.text("ESTENSIONE")};
        const auto id = insertArticle(session, statements, row, article,
                                      {{"TIPOARTICOLO", db::nullIfEmpty(articleType)}});
        if (!id) {
            // Nothing has been committed yet, so this also undoes the rows inserted earlier in the
            // loop.
            session.IBTransaction1.rollbackRetaining();
            return failure();
        }
        // Overwritten by each row; as the rows come by ascending ID, the values left are those of
        // the highest one.
        transfer.articleId = *id;
        transfer.extension = article.extension;
    }
    session.IBTransaction1.commitRetaining();
    return transfer;
}

} // namespace torvi::warehouse
