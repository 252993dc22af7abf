#pragma once

#include "session/TabX.h"

#include <QSet>

namespace torvi {

/// A hide that has been given a residual.
struct TPelliRecord {
    QString serial;
    double residual = 0;
    double consumed = 0;
    QString code, extension, unit, description;
};

/// The residuals of the hides that came with one customer order, collected until they are unloaded.
/// The order's incoming note has the order's number and date; an order that came in several files has
/// several.
class Remnants {
public:
    /// The code is a work-order barcode or the serial of a hide.
    static std::optional<Remnants> find(SessionCell session, const QString& code);

    const QString& noteNumber() const { return number_; }
    QDate noteDate() const { return date_; }
    /// A select of the note's rows, as R, with their articles, as A. It takes `noteParams`.
    static QString selectRows(const QString& columns, const QString& condition = "true");
    db::Params noteParams() const { return {{"number", number_}, {"date", date_}}; }

    /// The note's row for that hide.
    std::optional<db::Row> findHide(const QString& serial) const;
    /// Asks the database.
    bool IsPelleScaricata(const QString& serial) const;
    /// As of the last `UpdatePelliScaricate`.
    bool wasUnloaded(const QString& serial) const { return unloaded_.contains(serial); }
    void UpdatePelliScaricate();

    bool ContienePelle(const QString& serial) const { return residualOf(serial).has_value(); }
    std::optional<double> residualOf(const QString& serial) const;
    /// Residuals that were typed and are not unloaded yet.
    bool hasResidualsToUnload() const
    {
        return std::ranges::any_of(hides_,
                                   [this](const TPelliRecord& hide) { return !wasUnloaded(hide.serial); });
    }
    /// At the end of the list, in place of the hide's earlier entry. Throws for a residual beyond the hide.
    void InserisciPelle(const db::Record& hide, double residual);
    /// Gives residual 0 to the pending rows whose article is classified 'NO PELLE'.
    void zeroNonLeather();
    /// No hide is pending, and some are still to unload.
    bool isReadyToUnload();

    // Each issues one note, leaving out the hides that are unloaded by now, and takes it out of stock.
    // False when no note was issued, or its stock did not move; the operator has been told why.
    bool ScaricoPelli();
    bool unloadSingle(const db::Record& hide, double residual);

    enum class LeftOver : quint8 { None, Unloaded, Failed };
    /// Takes out of stock the committed note of the hide whose stock never moved, its workstation having
    /// died or its unload having failed: `None` when there is none. A failure has been shown, and so has a
    /// note that another workstation is posting.
    LeftOver unloadLeftOver(const QString& serial);

private:
    Remnants(SessionCell session, QString number, QDate date);
    bool isPending(const QString& serial) const { return !ContienePelle(serial) && !wasUnloaded(serial); }
    /// Holds the hide until its unload row is committed, so that two stations never both unload it. False,
    /// and the operator is told, when another station has it or has unloaded it already.
    bool claim(const QString& serial) const;
    /// False, and the operator has been told, when the note's stock did not move.
    bool takeOutOfStock(int noteId);

    SessionCell session_;
    QString number_;
    QDate date_;
    std::vector<TPelliRecord> hides_;
    QSet<QString> unloaded_;
};

} // namespace torvi
