#pragma once

#include "automation/lookup/ArticleReference.h"
#include "platform/firebird/Connection.h"

#include <QDate>

#include <vector>

class QProgressBar;

namespace torvi {

/// Whether a drawing is named after an order. This is not the search of `TRicercaFileDXF` turned round: its
/// variants are fewer, and letter case counts.
class TMatchFileDXF {
public:
    explicit TMatchFileDXF(const QString& PercorsoFile);

    bool Corrisponde(const ArticleReference& order) const;

private:
    QString NomeFile; ///< Without folder and extension.
};

/// Proposes the recent orders that a drawing may belong to.
struct TMappaAuto {
    struct Order {
        QDate DataDocumento;
        QString NDocumento;
        ArticleReference combination;
    };

    /// Throws when there is nothing to propose.
    std::vector<Order> Esegui(db::Connection& database) const;

    QString PercorsoFile;
    int GiorniAnalisi = 0; ///< Before today, which always counts.
    QProgressBar* Progresso = nullptr;
};

} // namespace torvi
