/*
 * Holds the settings that need converting between stored text and a date, flag or number, plus the
 * icon and the order lines. Each call goes to the session again, so a change shows at the next
 * read.
 */
#include "automation/DMTorviRobo.h"

#include "platform/text/Italian.h"
#include "platform/ui/Controls.h"
#include "session/helpers/Dates.h"

namespace torvi {

bool TDataModuleTorviRobo::CaricaIconaForm(QWidget* window)
{
    return ui::loadIcon(window, "Grafica/TORVIROBO.ICO");
}

QStringList TDataModuleTorviRobo::orderLines() const
{
    return session_->IBTransaction1.texts("select NOME from LINEE where TIPO = 'ORDC' order by NOME");
}

QDate TDataModuleTorviRobo::GetAcqFileOrd_DataInizioOrd() const
{
    return StringaInData(read("AcqFileOrd_DataInizioOrd"));
}

bool TDataModuleTorviRobo::SetAcqFileOrd_DataInizioOrd(QDate value)
{
    // An invalid date is stored as empty text, which is how a caller clears the setting.
    return write("AcqFileOrd_DataInizioOrd", DataValida(value) ? text::date(value) : QString());
}

bool TDataModuleTorviRobo::GetAcqFileOrd_FlagSoloOrdImp() const
{
    return session_->isOn("AcqFileOrd_FlagSoloOrdImp");
}

bool TDataModuleTorviRobo::SetAcqFileOrd_FlagSoloOrdImp(bool value)
{
    return write("AcqFileOrd_FlagSoloOrdImp", value ? "1" : "0");
}

int TDataModuleTorviRobo::GetAtom_TempoElabBolla() const
{
    // Missing or non-numeric text gives 0, the value that means not set.
    return text::parseInteger(read("Atom_TempoElabBolla")).value_or(0);
}

bool TDataModuleTorviRobo::SetAtom_TempoElabBolla(int value)
{
    return write("Atom_TempoElabBolla", QString::number(value));
}

} // namespace torvi
