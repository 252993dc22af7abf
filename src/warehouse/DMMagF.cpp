#include "warehouse/DMMagF.h"

#include "warehouse/stock/LayoutUpgrade.h"
#include "warehouse/stock/Warehouses.h"

namespace torvi {

using namespace warehouse;

TDataModuleMagF::TDataModuleMagF(SessionCell session)
    : CompanySettings(*session), MagazzinoCorrente(userWarehouse(*session)),
      IDAperturaCorrente(latestOpening(session->IBTransaction1, *MagazzinoCorrente)), session_(session),
      Transazione2(session->IBDatabase1, db::mask::noWait, db::View::PerAction)
{
}

// The user's current warehouse and its latest opening

void TDataModuleMagF::SettaMagazzinoCorrente(std::optional<int> Magazzino)
{
    setUserWarehouse(*session_, Magazzino);
    MagazzinoCorrente = Magazzino;
    CheckUltimaApertura();
}

std::optional<QString> TDataModuleMagF::VerificaMagazzinoCorrente()
{
    return warehouseProblem(session_->IBTransaction1, MagazzinoCorrente);
}

bool TDataModuleMagF::CheckUltimaApertura()
{
    Transazione2.restart();
    const int latest = MagazzinoCorrente ? latestOpening(Transazione2, *MagazzinoCorrente) : 0;
    if (std::exchange(IDAperturaCorrente, latest) == latest)
        return true;
    return SettaValoreTabX("IDAperturaCorrente", QString::number(latest));
}

QString TDataModuleMagF::DescrizioneMagazzinoCorrente()
{
    return MagazzinoCorrente ? warehouseName(session_->IBTransaction1, *MagazzinoCorrente) : QString();
}

bool TDataModuleMagF::DiagnosticaApertureMag()
{
    Transazione2.rollback(); // a table that it has read could not be dropped
    return upgradeStockLayout(session_->IBTransaction1);
}

// Settings

QString TDataModuleMagF::ValoreTabX(const QString& Nome, Scope scope)
{
    return session_->ValoreTabX(Nome, scope);
}

bool TDataModuleMagF::SettaValoreTabX(const QString& Nome, const QString& Valore, Scope scope)
{
    return Valore.isEmpty() ? clearSetting(*session_, Nome, scope)
                            : session_->SettaValoreTabX(Nome, Valore, scope);
}

// Customer prices

bool TDataModuleMagF::PrezzoArticolo(const Sale& sale, TArticolo& Articolo)
{
    return applyCustomerPrice(*session_, Transazione2, sale, Decimali, Articolo);
}

} // namespace torvi
