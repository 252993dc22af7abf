/*
 * Fills ORDC.INFO3 for orders that have no name there: an order yields an article reference, the
 * reference is matched against the work folder and then the base folder, and the name found is
 * written by one update statement. A batch is selected and counted in one step and consumed by the
 * next, while a single order is fetched by its ID and then takes the same path. Faults travel as
 * Error: the batch turns them into anomalies, and the single order lets them reach the caller.
 * Nothing here commits.
 */
#include "automation/consolidation/ConsolidaNomiFileElab.h"

#include "automation/ProgressSteps.h"
#include "automation/lookup/ConfiguredFolders.h"
#include "platform/firebird/Explained.h"
#include "platform/text/Format.h"
#include "session/helpers/Database.h"
#include "session/helpers/Dates.h"

namespace torvi {
namespace {

constexpr int longestName = 50;
constexpr char noReference[] = "Impossibile determinare l'articolo di riferimento";

// The condition becomes part of the SQL text, so it must be fixed text with named parameters. The
// test on INFO3 is what keeps an existing name from being replaced.
QString ordersWithoutName(const QString& condition)
{
    return "select ID, DATADOCUMENTO, NDOCUMENTO, NOTE, " + firstArticleSql +
           " as ARTICOLO from ORDC where INFO3 is null and " + condition;
}

db::Value bound(QDate date)
{
    // With a null bound, the coalesce in Prepara compares the order's date with itself, which
    // holds. An order without a date fails that comparison, so it is left out even when no period
    // is given.
    return DataValida(date) ? db::Value(date) : db::null;
}

void requireFolder(const QString& label, const QString& path)
{
    if (const auto reason = VerificaPercorso(path))
        throw Error(label + (path.isEmpty() ? "Percorso non specificato" : *reason));
}

ArticleReference ArticoloRiferimento(const db::Record& order)
{
    const auto reference =
        articleReference(order.text("ARTICOLO"), order.text("NOTE"), TagReading::Consolidation);
    // A reference equal to a default one means that neither the article nor the notes gave
    // anything to search for.
    if (reference == ArticleReference())
        throw Error(noReference);
    return reference;
}

} // namespace

TConsolidaNomiFileElab::TConsolidaNomiFileElab(db::Transaction& Transazione)
    : transaction_(Transazione), update_(Transazione, "update ORDC set INFO3 = :name where ID = :id")
{
}

void TConsolidaNomiFileElab::Prepara()
{
    NumeroAssegnati = NumeroAnomalie = 0;
    orders_ = transaction_.select(
        ordersWithoutName("LINEA = :line and DATADOCUMENTO "
                          "between coalesce(cast(:DATA_INIZIO as date), DATADOCUMENTO) "
                          "and coalesce(cast(:DATA_FINE as date), DATADOCUMENTO) "
                          "order by DATADOCUMENTO, NDOCUMENTO"),
        {{"line", Linea}, {"DATA_INIZIO", bound(DataInizio)}, {"DATA_FINE", bound(DataFine)}});
    // The count is also the number of steps of the progress bar in Esegui.
    NumeroOrdini = ContaRecordSicuro(*orders_);
    if (NumeroOrdini <= 0)
        throw Error("Nessun ordine da elaborare");
    requireFolder("Directory file lavoro: ", DirectoryFileLavoro);
    requireFolder("Directory file lavoro base: ", DirectoryFileLavoroBase);
}

void TConsolidaNomiFileElab::Esegui()
{
    readFolders();
    ProgressSteps progress(Progresso, NumeroOrdini);
    // The selection is taken out of the member, so it serves one run and ends with this method.
    // Calling again without Prepara makes value() throw.
    db::Statement orders = std::exchange(orders_, std::nullopt).value();
    for (const db::Record& order : orders) {
        try {
            consolidate(order);
        } catch (const Error& error) {
            // Only an Error counts as an anomaly. Another kind of exception ends the run.
            ++NumeroAnomalie;
            if (OnAnomalia)
                OnAnomalia(order.text("NDOCUMENTO"), order.date("DATADOCUMENTO"), messageOf(error));
        }
        progress.step();
    }
}

void TConsolidaNomiFileElab::ConsolidaOrdine(int Id)
{
    const auto order = transaction_.first(ordersWithoutName("ID = :id"), {{"id", Id}});
    // An order that already has a name is not selected either, and gets the same message as an
    // unknown ID.
    if (!order)
        throw Error(noReference);
    readFolders();
    consolidate(*order);
}

void TConsolidaNomiFileElab::readFolders()
{
    folders_.clear();
    folders_.emplace_back(DirectoryFileLavoro);
    folders_.emplace_back(DirectoryFileLavoroBase);
}

void TConsolidaNomiFileElab::consolidate(const db::Record& order)
{
    ScriviInfo3(order.integer("ID"), CercaDirectory(ArticoloRiferimento(order)));
    // Reached only after the update has succeeded, so an order counts either here or as an
    // anomaly.
    ++NumeroAssegnati;
}

QString TConsolidaNomiFileElab::CercaDirectory(const ArticleReference& reference) const
{
    // The first match wins, so the order set in readFolders gives the work folder precedence over
    // the base folder.
    for (const TRicercaArtDirSHC& folder : folders_) {
        if (const auto name = folder.Cerca(reference))
            return *name;
    }
    throw Error("Nessuna directory compatibile con l'articolo di riferimento");
}

void TConsolidaNomiFileElab::ScriviInfo3(int IdOrdine, const QString& Valore)
{
    // A name of 50 characters passes and one of 51 is refused here, before the database is asked.
    if (Valore.size() > longestName)
        throw Error(text::format("Valore \"%s\" troppo lungo per ORDC.INFO3 (max 50 car.)", Valore));
    explained("Errore durante il salvataggio delle modifiche\r\n", [&] {
        update_.execute({{"name", Valore}, {"id", IdOrdine}});
    });
}

} // namespace torvi
