#pragma once

#include "platform/dataset/QueryDataset.h"
#include "platform/dataset/TableDataset.h"
#include "session/TabX.h"

class QAbstractButton;

namespace torvi {

/// For a window that edits a table or a query in a grid: keeps the rows in step with their transaction, and
/// the save button red while changes are pending and green once they are saved. The first field is the key.
class GridEditing {
public:
    GridEditing(SessionCell session, db::TableDataset& rows, QAbstractButton& saveButton)
        : GridEditing(session, rows, rows.transaction(), saveButton)
    {
    }
    GridEditing(SessionCell session, db::QueryDataset& rows, QAbstractButton& saveButton)
        : GridEditing(session, rows, rows.transaction(), saveButton)
    {
    }

    bool hasPendingChanges() const { return pending_; }

    /// Saves, and remembers the current row.
    void ChiudiTransazione();
    /// Drops what is not saved, reads the rows again and returns to the remembered one.
    void AggiornaTabella();
    void ChiudiTransEAggiorna();

    // A new row whose key follows the last row's, or the table's highest, or comes from a generator.
    void NuovoIntSuLast();
    void NuovoIntSuMax(const QString& table);
    /// The only one that leaves the new row unsaved.
    void NuovoIntSuGeneratore(const QString& generator);
    /// For a query that cannot insert by itself. Ends on the first row.
    void NuovoIntSuGenSQL(const QString& table, const QString& generator);

    bool CreaGeneratore(const QString& generator);
    bool SetGeneratore(const QString& generator, qint64 value);
    bool CheckGeneratore(const QString& generator);

    /// Call it before each edit: it locks the row. False, after a warning, when somebody else holds it.
    [[nodiscard]] bool EventoBeforeEditDataSet(const QString& table);

    // The window's buttons. Each asks before it loses anything.
    void AggiornamentoDaPulsante();
    void Annulla();
    void Chiudi();
    bool Elimina();
    void Azzera(const QString& table);

private:
    GridEditing(SessionCell session, db::Dataset& rows, db::Transaction& transaction,
                QAbstractButton& saveButton);

    void showPending(bool pending);
    void discard();
    void appendSaved(qint64 key);
    QString keyColumn() const;

    SessionCell session_;
    db::Dataset& rows_;
    db::Transaction& transaction_;
    QAbstractButton& saveButton_;
    db::Value bookmark_; ///< The remembered row's key; null when there is none.
    bool pending_ = false;
};

} // namespace torvi
