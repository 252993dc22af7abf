/*
 * Reads the orders of the last days and keeps those whose article, alternative article or model
 * could have given the drawing its name.
 */
#include "automation/mapping/MappaAuto.h"

#include "automation/ProgressSteps.h"
#include "automation/lookup/NameVariants.h"
#include "automation/mapping/MappingTable.h"
#include "platform/files/Paths.h"
#include "session/helpers/Database.h"

namespace torvi {

TMatchFileDXF::TMatchFileDXF(const QString& PercorsoFile) : NomeFile(files::stemOf(PercorsoFile)) {}

bool TMatchFileDXF::Corrisponde(const ArticleReference& order) const
{
    // An alternative article decides alone: article and model are not tried when it differs.
    if (!order.ArticoloAlternativo.isEmpty())
        return order.ArticoloAlternativo == NomeFile;

    const QString& article = order.Articolo;
    // For article AB12.3 the cut form is AB12, and the names are AB12.3, ART-AB12 and ART-AB12.3.
    // For a drawing that begins with BC, article BC12.3 gives BC12.3, BC12 and BC12-3.
    const QString cut = TroncaUltimoSuffisso(SostituisciPunti(article));
    QStringList names = {article};
    if (NomeFile.startsWith(u"BC", Qt::CaseInsensitive))
        names << cut << SostituisciPunti(article);
    else
        names << articlePrefix + cut << articlePrefix + TroncaUltimoSuffisso(article);
    return (names + modelNames(order.Modello)).contains(NomeFile);
}

std::vector<TMappaAuto::Order> TMappaAuto::Esegui(db::Connection& database) const
{
    db::Transaction transaction(database, db::mask::serverDefault);
    // With 7 days the range runs from seven days ago to today, both included, which makes eight
    // dates. The added text begins with "and", so it relies on the shared SQL ending inside a
    // where clause.
    db::Statement recent = transaction.select(
        ordersWithArticleSql() +
            " and DATADOCUMENTO between "
            "dateadd(-cast(:GIORNI_ANALISI as integer) day to current_date) and current_date",
        {{"GIORNI_ANALISI", GiorniAnalisi}});
    const int count = ContaRecord(recent);
    if (count == 0)
        throw Error("Nessun ordine trovato nell'intervallo temporale indicato");

    const TMatchFileDXF drawing(PercorsoFile);
    std::vector<Order> matching;
    ProgressSteps progress(Progresso, count);
    for (const db::Record& order : recent) {
        progress.step();
        // The comparison uses the full values; cutToFit applies just to what is proposed.
        if (const ArticleReference combination = combinationOf(order); drawing.Corrisponde(combination))
            matching.push_back(
                {order.date("DATADOCUMENTO"), order.text("NDOCUMENTO"), cutToFit(combination)});
    }
    if (matching.empty())
        throw Error("Nessun ordine compatibile individuato");
    return matching;
}

} // namespace torvi
