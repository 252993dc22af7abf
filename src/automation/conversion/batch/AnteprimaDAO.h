#pragma once

#include <QAbstractTableModel>

namespace torvi {

/// One work order of the batch.
struct TAnteprimaDati {
    enum class State { Waiting, Avviso, Elaborato, Errore };

    /// An analysis passes over it.
    bool isDone() const { return Status == State::Elaborato || Status == State::Errore; }

    QString Barcode;
    State Status = State::Waiting;
    bool GiaElaborata = false;
    QString Articolo;
    QString Descrizione;
    QString TagAlternativo; ///< The alternative article that the order's note names.
    QString Modello;
    QString SubDir;
};

/// The batch's list, as its grid shows it: a row that has a status has its colour, and black text.
class TAnteprimaDAO : public QAbstractTableModel {
public:
    const std::vector<TAnteprimaDati>& rows() const { return rows_; }
    bool isEmpty() const { return rows_.empty(); }
    bool contains(const QString& barcode) const;

    void append(TAnteprimaDati row);
    /// Throws when there is no such row.
    void remove(int row);
    void clear();
    void setStatus(const QString& barcode, TAnteprimaDati::State status);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    std::vector<TAnteprimaDati> rows_;
};

} // namespace torvi
