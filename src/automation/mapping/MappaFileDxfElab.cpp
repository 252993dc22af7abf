#include "automation/mapping/MappaFileDxfElab.h"

#include "automation/ProgressSteps.h"
#include "automation/lookup/NameVariants.h"
#include "automation/mapping/DrawingFolders.h"
#include "platform/text/Format.h"
#include "session/helpers/Database.h"

#include <QScopeGuard>

#include <set>

namespace torvi {

TMappaFileDxf::TMappaFileDxf(db::Connection& database, QString CartellaFileDxf)
    : transaction_(database), folder_(std::move(CartellaFileDxf))
{
}

void TMappaFileDxf::Prepara()
{
    NumeroCombinazioni = NumeroMappati = NumeroGiaMappati = NumeroNonAbbinati = 0;
    requireFolder(folder_, "Directory", "Directory non specificata");
    requireDrawings(folder_);
    resetWorkTable();
    NumeroOrdini = ContaRecordSQL({ordersWithArticleSql()}, transaction_);
    if (NumeroOrdini == 0)
        throw Error("Nessun è stato individuato nessun ordine cliente da elaborare");
}

void TMappaFileDxf::resetWorkTable()
{
    const auto commit = [this](const QString& failure, const QString& sql) {
        explained(failure, [&] {
            transaction_.execute(sql);
            transaction_.commit();
        });
    };
    if (EsisteTabella("TMP_QJ_MAPPA_DXF", transaction_))
        commit("Errore durante l'azzeramento della tabella TMP_QJ_MAPPA_DXF\r",
               "delete from TMP_QJ_MAPPA_DXF");
    else
        commit("Errore durante la creazione della tabella TMP_QJ_MAPPA_DXF\r",
               "create table TMP_QJ_MAPPA_DXF (ARTICOLO varchar(30), MODELLO varchar(30), "
               "ARTICOLOALTERNATIVO varchar(30), RISCONTRO smallint)");
}

void TMappaFileDxf::Esegui(QProgressBar* Progresso)
{
    const auto undoUnlessCommitted = qScopeGuard([this] { transaction_.rollback(); });
    const TRicercaFileDXF drawings(folder_);
    MappingTable mappings(transaction_);
    db::Statement record(transaction_,
                         "insert into TMP_QJ_MAPPA_DXF (ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, "
                         "RISCONTRO) values (:article, :model, :alternative, :found)");
    std::set<ArticleReference> examined;
    ProgressSteps progress(Progresso, NumeroOrdini);
    for (const db::Record& order : transaction_.select(ordersWithArticleSql())) {
        progress.step();
        const ArticleReference combination = combinationOf(order);
        if (!examined.insert(combination).second)
            continue;
        ++NumeroCombinazioni;
        db::Params values = combinationParams(cutToFit(combination));
        values.push_back({"found", map(combination, drawings, mappings) ? 1 : 0});
        explained("Errore durante l'inserimento record log\r", [&] { record.execute(values); });
    }
    transaction_.commit();
}

bool TMappaFileDxf::map(const ArticleReference& combination, const TRicercaFileDXF& drawings,
                        MappingTable& mappings)
{
    // One order with an over-long tag must not stop the mapping of all the others.
    const auto drawing = combination == cutToFit(combination) ? drawings.Cerca(combination) : std::nullopt;
    if (!drawing) {
        ++NumeroNonAbbinati;
    } else if (mappings.fileOf(combination)) {
        ++NumeroGiaMappati;
    } else {
        mappings.insert(combination, *drawing, folder_);
        ++NumeroMappati;
    }
    return drawing.has_value();
}

QStringList TMappaFileDxf::ElencoNonAbbinati()
{
    QStringList lines;
    for (const db::Record& row :
         transaction_.select("select ARTICOLO, MODELLO, ARTICOLOALTERNATIVO "
                             "from TMP_QJ_MAPPA_DXF where RISCONTRO = 0 order by 1, 2, 3")) {
        QStringList parts = {text::format("Articolo \"%s\"", row.text("ARTICOLO"))};
        if (!row.isNull("MODELLO"))
            parts << text::format("Modello \"%s\"", row.text("MODELLO"));
        if (!row.isNull("ARTICOLOALTERNATIVO"))
            parts << text::format("Art. alt. \"%s\"", row.text("ARTICOLOALTERNATIVO"));
        lines << parts.join(", ");
    }
    transaction_.rollback();
    return lines;
}

} // namespace torvi
