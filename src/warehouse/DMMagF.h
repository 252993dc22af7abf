#pragma once

#include "warehouse/Articolo.h"
#include "warehouse/CompanySettings.h"
#include "warehouse/prices/CustomerPrices.h"

namespace torvi {

/// The warehouse data module: stock, prices and article codes. The company's settings, such as `Decimali`,
/// are read once, when it is made; it throws when one of them is malformed.
///
/// This is a facade. What each operation does, and on which transaction, is told in its subject's header.
class TDataModuleMagF : public warehouse::CompanySettings {
public:
    explicit TDataModuleMagF(SessionCell session);

    // The user's current warehouse and its latest opening
    /// Stores the choice among the user's parameters, and looks the opening up again.
    void SettaMagazzinoCorrente(std::optional<int> Magazzino);
    /// What to tell the operator, or nothing when a valid warehouse is set.
    [[nodiscard]] std::optional<QString> VerificaMagazzinoCorrente();
    /// Takes up an opening made since; false when the setting that records it could not be written.
    bool CheckUltimaApertura();
    QString DescrizioneMagazzinoCorrente();
    /// Brings an older database up to date, asking first (stock/LayoutUpgrade.h).
    bool DiagnosticaApertureMag();

    // Settings
    QString ValoreTabX(const QString& Nome, Scope scope = Scope::Company);
    /// As the session's, except that an empty value is always stored as null.
    bool SettaValoreTabX(const QString& Nome, const QString& Valore, Scope scope = Scope::Company);

    // Customer prices (prices/CustomerPrices.h)
    bool PrezzoArticolo(const warehouse::Sale& sale, TArticolo& Articolo);

    /// 0 for a user who has never chosen one.
    std::optional<int> MagazzinoCorrente;
    /// 0 when the warehouse has no opening.
    int IDAperturaCorrente = 0;

private:
    SessionCell session_;
    /// Restarted by whatever must read only, and all, that is committed.
    db::Transaction Transazione2;
};

} // namespace torvi
