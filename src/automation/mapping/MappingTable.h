#pragma once

#include "automation/lookup/ArticleReference.h"
#include "platform/files/Folder.h"
#include "platform/firebird/Explained.h"
#include "platform/firebird/Transaction.h"

namespace torvi {

/// The longest article, model or alternative article that a mapping can hold.
constexpr int longestMappedName = 30;

/// :article, :model and :alternative, with null for a tag that is absent.
db::Params combinationParams(const ArticleReference& combination);
/// The combination with its values cut to `longestMappedName`.
ArticleReference cutToFit(const ArticleReference& combination);

/// A select of ORDC with the order's combination as NOTE and ARTICOLO, for the orders that have an article.
/// More conditions can follow it, with "and".
QString ordersWithArticleSql();
ArticleReference combinationOf(const db::Record& order);

/// QJ_MAPPA_DXF: the drawing of each combination. Several combinations may share one.
class MappingTable {
public:
    explicit MappingTable(db::Transaction& transaction);

    /// The name of the combination's drawing.
    std::optional<QString> fileOf(const ArticleReference& combination);
    /// Returns the new row's id.
    int insert(const ArticleReference& combination, const files::Entry& drawing, const QString& folder);

private:
    db::Statement find_, insert_;
};

} // namespace torvi
