/*
 * Prints a batch of stickers by staging them in two database tables that a print library then
 * reads. PreparaDatiStick creates the tables if needed, empties them and fills them, two stickers
 * to a row; StampaConLog writes the log unless the report is being edited, and then calls the
 * library with the table names. The staging and the log go through the object's one transaction,
 * while printedBarcodes reads the log back in a transaction of its own, to rebuild an earlier
 * batch.
 */
#include "automation/stickers/StampaStick.h"

#include "platform/files/Files.h"
#include "platform/firebird/Explained.h"
#include "platform/process/Companion.h"
#include "platform/text/Format.h"
#include "session/helpers/Database.h"
#include "session/print/PrintRequest.h"

namespace torvi {
namespace {

struct StagingTable {
    const char* name;
    const char* columns;
};

constexpr StagingTable headerTable{"ST_STICK_T", R"(
    NPAGINA integer not null, TOT_BOLLE integer, TOT_PAIA integer,
    constraint ST_STICK_T_PK primary key (NPAGINA))"};
// The C1 and C2 text widths equal those of the queue's fields: 15, 12, 20 and 20. A change here
// reaches only databases that lack the table, since an existing one is left as it is.
constexpr StagingTable rowTable{"ST_STICK_R", R"(
    NPAGINA integer not null, NRIGA integer not null,
    C1_BARCODE varchar(15), C1_NUMERO_BOLLA varchar(12), C1_NUMERO_ORD_CLI varchar(20),
    C1_ARTICOLO varchar(20), C1_PAIA integer,
    C2_BARCODE varchar(15), C2_NUMERO_BOLLA varchar(12), C2_NUMERO_ORD_CLI varchar(20),
    C2_ARTICOLO varchar(20), C2_PAIA integer,
    constraint ST_STICK_R_PK primary key (NPAGINA, NRIGA))"};

/// Null values for the missing half of the last row.
db::Params halfRow(const QString& prefix, const TStickInfo* sticker)
{
    const TStickInfo shown = sticker ? *sticker : TStickInfo();
    db::Params values = {{prefix + "barcode", shown.Barcode},
                         {prefix + "number", shown.NumeroBolla},
                         {prefix + "order", db::nullIfEmpty(shown.NumeroOrdCli)},
                         {prefix + "article", shown.Articolo},
                         {prefix + "pairs", shown.Paia}};
    // The names stay while the values become null, because the insert statement has a parameter
    // for each c2 column and all of them must be bound.
    if (!sticker)
        std::ranges::for_each(values, [](db::Param& each) { each.value = db::null; });
    return values;
}

} // namespace

TStampaStick::TStampaStick(SessionCell session, std::vector<TStickInfo> stickers)
    : session_(session), stickers_(std::move(stickers)),
      report_(files::withSeparator(session->CaricaParametro("Directory bin")) + "Report\\STICK.LST"),
      transaction_(session->IBDatabase1)
{
}

void TStampaStick::checkReport() const
{
    if (!TFile::Exists(report_))
        throw Error(text::format("File %s non trovato", report_));
}

void TStampaStick::PreparaDatiStick()
{
    checkReport();
    for (const StagingTable& table : {headerTable, rowTable}) {
        if (EsisteTabellaInDatabase(table.name, transaction_.connection()))
            continue;
        explained(text::format("Errore durante la creazione della tabella %s\r", table.name), [&] {
            transaction_.execute(text::format("create table %s (%s)", table.name, table.columns));
            // Firebird lets a new table be used only after the transaction that created it is
            // committed, and the deletes and inserts below run on this same transaction.
            transaction_.commit();
        });
    }
    // Emptied and filled in one transaction, so that two users' stickers never mix.
    for (const StagingTable& table : {headerTable, rowTable}) {
        explained(text::format("Errore durante l'azzeramento della tabella %s\r", table.name),
                  [&] { transaction_.execute(text::format("delete from %s", table.name)); });
    }
    explained("Errore durante il popolamento tabelle appoggio (righe)\r", [this] { stageRows(); });
    explained("Errore durante il popolamento tabelle appoggio (testata)\r", [this] {
        // Page 1 is the only page, and stageRows writes the same number, which is what ties the
        // rows to this header.
        transaction_.execute(
            "insert into ST_STICK_T (NPAGINA, TOT_BOLLE, TOT_PAIA) values (1, :stickers, :pairs)",
            {{"stickers", stickers_.size()}, {"pairs", TotalePaia(stickers_)}});
        transaction_.commit();
    });
}

void TStampaStick::stageRows()
{
    db::Statement insert(transaction_, R"(
        insert into ST_STICK_R (NPAGINA, NRIGA,
            C1_BARCODE, C1_NUMERO_BOLLA, C1_NUMERO_ORD_CLI, C1_ARTICOLO, C1_PAIA,
            C2_BARCODE, C2_NUMERO_BOLLA, C2_NUMERO_ORD_CLI, C2_ARTICOLO, C2_PAIA)
        values (1, :line,
            :c1_barcode, :c1_number, :c1_order, :c1_article, :c1_pairs,
            :c2_barcode, :c2_number, :c2_order, :c2_article, :c2_pairs))");
    for (size_t first = 0; first < stickers_.size(); first += 2) {
        db::Params values = halfRow("c1_", &stickers_[first]);
        std::ranges::copy(halfRow("c2_", first + 1 < stickers_.size() ? &stickers_[first + 1] : nullptr),
                          std::back_inserter(values));
        values.push_back({"line", first / 2 + 1});
        insert.execute(values);
    }
}

void TStampaStick::StampaConLog(bool Edita)
{
    // An editing run leaves no log, so it does not appear among the prints that can be loaded
    // again.
    if (!Edita)
        explained("Errore durante l'aggiornamento log di stampa\r\n", [this] { ScriviLogStampa(); });
    InviaRichiestaStampa(Edita);
}

void TStampaStick::ScriviLogStampa()
{
    // Taken once for the whole batch: the moment is what ties the rows of one print together, and
    // printedBarcodes finds them by equality. A time read inside the loop could split one print
    // into several.
    const QDateTime now = QDateTime::currentDateTime();
    db::Statement insert(transaction_,
                         "insert into QJ_LOG_STAMPE_STICK (ID, DATAORA, NRIGA, DATOSTICK) "
                         "values (gen_id(QJ_LOG_STAMPE_STICK_ID, 1), :moment, :line, :barcode)");
    for (int line = 1; const TStickInfo& sticker : stickers_)
        insert.execute({{"moment", now}, {"line", line++}, {"barcode", sticker.Barcode}});
    transaction_.commit();
}

void TStampaStick::InviaRichiestaStampa(bool Edita) const
{
    const process::Companion library(printLibrary);
    if (!library.isLoaded())
        throw Error("Non trovata KoVu.dll");
    auto* show = library.function<PrintEntryPoint>(printEntryPoint);
    if (!show)
        throw Error("Non trovata funzione ShowKoVu11UniFormD in KoVu.dll");
    const PrintRequest request{.NomeReport = report_,
                               .TitoloStampa = "Stampa stick",
                               .NascondiOpzioniPrint = true,
                               .TabellaTestate = headerTable.name,
                               .TabellaRighe = rowTable.name,
                               .edit = Edita};
    show(session_->GetNumUser(), 0, request.asDocument());
}

QStringList printedBarcodes(db::Connection& company, const QDateTime& printedAt)
{
    return db::Transaction(company, db::mask::serverDefault)
        .texts("select DATOSTICK from QJ_LOG_STAMPE_STICK where DATAORA = :moment order by NRIGA",
               {{"moment", printedAt}});
}

} // namespace torvi
