#include "automation/mapping/MappingTable.h"

namespace torvi {

db::Params combinationParams(const ArticleReference& combination)
{
    return {{"article", combination.Articolo},
            {"model", db::nullIfEmpty(combination.Modello)},
            {"alternative", db::nullIfEmpty(combination.ArticoloAlternativo)}};
}

ArticleReference cutToFit(const ArticleReference& combination)
{
    return {combination.Articolo.left(longestMappedName), combination.Modello.left(longestMappedName),
            combination.ArticoloAlternativo.left(longestMappedName)};
}

QString ordersWithArticleSql()
{
    return "select DATADOCUMENTO, NDOCUMENTO, NOTE, " + firstArticleSql +
           " as ARTICOLO from ORDC where exists (select 1 from RIGHEORDC R "
           "where R.CODICEDOCUMENTO = ORDC.ID and R.CODICEARTICOLO is not null)";
}

ArticleReference combinationOf(const db::Record& order)
{
    return articleReference(order.text("ARTICOLO"), order.text("NOTE"), TagReading::Mapping);
}

MappingTable::MappingTable(db::Transaction& transaction)
    : find_(transaction, "select first 1 NOME_FILE from QJ_MAPPA_DXF where ARTICOLO = :article "
                         "and MODELLO is not distinct from :model "
                         "and ARTICOLOALTERNATIVO is not distinct from :alternative"),
      insert_(transaction,
              "insert into QJ_MAPPA_DXF (ID, ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, DATAORA_FILE, "
              "NOME_FILE, DIRECTORY) values (gen_id(QJ_MAPPA_DXF_ID, 1), :article, :model, "
              ":alternative, :modified, :name, :folder) returning ID")
{
}

std::optional<QString> MappingTable::fileOf(const ArticleReference& combination)
{
    const auto row = find_.first(combinationParams(combination));
    return row ? std::optional(row->text("NOME_FILE")) : std::nullopt;
}

int MappingTable::insert(const ArticleReference& combination, const files::Entry& drawing,
                         const QString& folder)
{
    db::Params values = combinationParams(combination);
    values.insert(values.end(), {{"modified", drawing.modified}, {"name", drawing.name}, {"folder", folder}});
    return explained("Errore durante l'inserimento record mappatura\r",
                     [&] { return insert_.scalar(values).integer(); });
}

} // namespace torvi
