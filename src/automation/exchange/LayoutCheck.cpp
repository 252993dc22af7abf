/*
 * Compares the size lines in each layout with the number of distinct sizes that the database holds
 * for the order. VerificaLay loads the order, then checks the base folder and after it the work
 * folder. Each file that is no longer being written is read, judged and logged; a mismatch first
 * needs a signature, kept in the module under the barcode. The member unfinished_ tells
 * VerificaLay that a half-written file was passed over, and is cleared for each order.
 */
#include "automation/exchange/LayoutCheck.h"

#include "automation/consolidation/ConsolidaNomiFileElab.h"
#include "automation/exchange/LayoutFiles.h"
#include "platform/files/Files.h"
#include "platform/text/Format.h"

namespace torvi {

int countSizeLines(const QByteArray& layout)
{
    // The first term catches a "TG " at the very start, which has no line break before it. After
    // CR LF a line counts once, since only the LF stands directly before "TG ".
    return static_cast<int>(layout.startsWith("TG ") + layout.count("\nTG ") + layout.count("\rTG "));
}

LayoutCheck::LayoutCheck(TDataModuleTorviRobo& module, Summary summary)
    : module_(module), transaction_(module.session()->IBTransaction1), summary_(std::move(summary)),
      work_(module.GetConvDxf_DirFileLavoro()), base_(module.GetConvDxf_DirFileLavoroBase()),
      Progressivo(module.session()->ValoreGeneratore("LOG_VERIFICA_LAY_PROGRESSIVO").integer())
{
}

bool LayoutCheck::VerificaLay(const QString& Codice)
{
    db::beginFreshView(); // the wait for the layouts may have lasted minutes
    const Order order = load(Codice);
    const QStringList folders = {files::join(base_, order.folderName), files::join(work_, order.folderName)};
    for (const QString& folder : folders)
        summary_("Cerco file LAY in " + folder + " con NDocumento " + order.number);
    unfinished_ = false;
    // The search stops at the first folder that fails, so after a fault in the base folder the
    // work folder is neither checked nor logged. A half-written layout alone gives false here,
    // without reaching the update below.
    if (!files::isPlainName(order.folderName) ||
        std::ranges::all_of(folders, [&](const QString& folder) { return VerificaFileLay(order, folder); }))
        return !unfinished_;

    transaction_.execute(
        "update ORDC set PERSONARIFERIMENTO = 'ERRORE TAGLIE ELAB LAY' where TIPORICHIESTA = :barcode",
        {{"barcode", Codice}});
    transaction_.commitRetaining();
    return false;
}

LayoutCheck::Order LayoutCheck::load(const QString& barcode)
{
    const db::Params key = {{"barcode", barcode}};
    const auto header =
        transaction_.first("select ID, NDOCUMENTO, INFO3 from ORDC where TIPORICHIESTA = :barcode", key);
    if (!header || header->text("INFO3").isEmpty())
        consolidate(header ? header->integer("ID") : 0);
    // Must follow the consolidation, since that may supply the folder name. An aggregate without
    // grouping yields one row even when nothing matches, so the row needs no test; the left join
    // keeps an order without lines, with 0 sizes.
    const auto totals = transaction_.first(
        "select count(distinct R.ESTENSIONECODICE) as SIZES, min(O.INFO3) as FOLDER from ORDC O "
        "left join RIGHEORDC R on R.CODICEDOCUMENTO = O.ID where O.TIPORICHIESTA = :barcode",
        key);
    return {.barcode = barcode,
            .number = header ? header->text("NDOCUMENTO") : QString(),
            .folderName = totals->text("FOLDER"),
            .sizes = totals->integer("SIZES")};
}

void LayoutCheck::consolidate(int orderId)
{
    TConsolidaNomiFileElab consolidation(transaction_);
    consolidation.DirectoryFileLavoro = work_;
    consolidation.DirectoryFileLavoroBase = base_;
    consolidation.ConsolidaOrdine(orderId);
    transaction_.commitRetaining();
}

bool LayoutCheck::VerificaFileLay(const Order& order, const QString& Cartella)
{
    bool passed = true;
    for (const files::Entry& layout : layoutsOf(transaction_, order.number, Cartella)) {
        if (TFile::IsBeingWritten(layout.path)) {
            summary_(text::format("File %s non verificato: lo si sta ancora scrivendo", layout.path));
            unfinished_ = true;
            continue;
        }
        const int sizeLines = countSizeLines(files::read(layout.path));
        std::optional<QString> signature;
        // With 3 sizes, 6 lines pass because each size is cut twice, while 7 leave a remainder of
        // 1 and fail. The test for 0 sizes must come before the remainder, which would divide by
        // zero.
        if (sizeLines == 0 || order.sizes == 0 || sizeLines % order.sizes != 0) {
            summary_(text::format("Trovate %d TG su file vs %d taglie ordine, file %s", sizeLines,
                                  order.sizes, layout.path));
            signature = signatureFor(order.barcode, sizeLines, layout.path);
            passed = false;
        }
        log(order, layout.name, sizeLines, signature);
    }
    return passed;
}

// Asks for a signature once per barcode: later faults of the same order find it in ElencoFirme and
// only show the error. A cancelled or empty answer makes the question appear again.
QString LayoutCheck::signatureFor(const QString& barcode, int sizeLines, const QString& path)
{
    constexpr int longestSignature = 255;
    const QString title = "Errore verifica lay " + barcode;
    const QString fault = text::format("%s\nTaglie file %d\nFile: %s", title, sizeLines, path);
    QString signature = module_.ElencoFirme.value(barcode);
    if (!signature.isEmpty())
        ui::show({.kind = ui::Message::Kind::Error, .text = fault, .title = ui::applicationTitle});
    while (signature.isEmpty())
        signature = ui::ask({.title = title, .label = fault + "\nInserire firma"}).value_or(QString());
    return module_.ElencoFirme[barcode] = signature.left(longestSignature);
}

void LayoutCheck::log(const Order& order, const QString& fileName, int sizeLines,
                      const std::optional<QString>& signature)
{
    transaction_.execute(
        "insert into LOG_VERIFICA_LAY (ID, DATAORA, CODICEBARCODEBOLLA, TOT_TAGLIE_BOLLA, "
        "PROGRESSIVO, NOMEFILE, TOT_TG_FILE, STATUS, FIRMA) "
        "values (gen_id(ID_LOG_VERIFICA_LAY_COUNTER, 1), 'NOW', :barcode, :sizes, :run, :name, "
        ":lines, :status, :signature)",
        {{"barcode", order.barcode},
         {"sizes", order.sizes},
         {"run", Progressivo},
         {"name", fileName},
         {"lines", sizeLines},
         {"status", signature ? "ERRORE" : "OK"},
         {"signature", signature.value_or("")}});
    transaction_.commitRetaining();
}

} // namespace torvi
