#include "query/print/PrintOptions.h"

#include "platform/files/IniFile.h"
#include "platform/text/Italian.h"
#include "query/QuerySettings.h"

namespace torvi::query {

PrintOptions PrintOptions::load(const QString& company)
{
    const files::IniFile ini(fixedIniFile);
    const auto integer = [&](const char* key) {
        return text::parseInteger(ini.value(company, key)).value_or(0);
    };
    return {.RigheStampaQuery = ini.value(company, "RigheStampaQuery", "50"),
            .ReportQuery = ini.value(company, "ReportQuery"),
            .NoteStampaDefault = ini.value(company, "NoteStampaDefault"),
            .StampaMemoEstesi = ini.value(company, "StampaMemoEstesi") == u"Si",
            .TipoStampa = static_cast<PrintKind>(std::clamp(integer("TipoStampa"), -1, 2)),
            .landscape = integer("OrientamentoStampa") > 0};
}

void PrintOptions::save(const QString& company) const
{
    files::IniFile ini(fixedIniFile);
    ini.setValue(company, "RigheStampaQuery", RigheStampaQuery);
    ini.setValue(company, "ReportQuery", ReportQuery);
    ini.setValue(company, "NoteStampaDefault", NoteStampaDefault);
    ini.setValue(company, "StampaMemoEstesi", StampaMemoEstesi ? "Si" : "No");
    ini.setValue(company, "TipoStampa", QString::number(static_cast<int>(TipoStampa)));
    ini.setValue(company, "OrientamentoStampa", landscape ? "1" : "0");
}

int PrintOptions::linesPerPage() const
{
    return text::parseInteger(RigheStampaQuery).value_or(50);
}

} // namespace torvi::query
