#include "session/TabX.h"

namespace torvi {
namespace {

QString read(db::Dataset& table, const QString& name, const char* field)
{
    return table.locate({{"Nome", name}}) ? table.text(field) : QString();
}

bool write(db::Dataset& table, const QString& name, const char* field, const QString& value)
{
    if (!table.locate({{"Nome", name}}))
        return false;
    table.updateRow({{field, value}});
    return true;
}

} // namespace

db::Fields TTabXForm::memoryParameterFields()
{
    using enum db::FieldType;
    // Testo has no limit: it holds paths, and a database would be created at a path that was cut short.
    return {{"Codice", AutoIncrement}, {"Tipo", Text, 10},  {"Nome", Text, 64}, {"Numero", BigInt},
            {"Testo", Text},           {"Data", Date},      {"Memo", Memo},     {"Livello1", SmallInt},
            {"Livello2", SmallInt},    {"Utente", SmallInt}};
}

void TTabXForm::Inserisci(const MemoryParameter& row)
{
    MemTabX.open();
    const db::Params key = {{"Tipo", row.Tipo}, {"Nome", row.Nome}, {"Utente", row.Utente}};
    db::Params values = {{"Numero", row.Numero},     {"Testo", db::nullIfEmpty(row.Testo)},
                         {"Data", row.Data},         {"Memo", db::nullIfEmpty(row.Memo)},
                         {"Livello1", row.Livello1}, {"Livello2", row.Livello2}};
    if (MemTabX.locate(key))
        return MemTabX.updateRow(values);
    values.insert(values.end(), key.begin(), key.end());
    MemTabX.appendRow(values);
}

void TTabXForm::loadParameterRow(const QString& rowName, const QString& parameter)
{
    Inserisci({.Tipo = "VNT",
               .Nome = rowName,
               .Testo = CaricaParametro(parameter),
               .Utente = QString::number(NumUser)});
}

QString TTabXForm::GetV(const QString& name)
{
    return read(MemTabX, name, "Testo");
}

QString TTabXForm::GetM(const QString& name)
{
    return read(MemTabX, name, "Memo");
}

bool TTabXForm::SetV(const QString& name, const QString& text)
{
    return write(MemTabX, name, "Testo", text);
}

bool TTabXForm::SetM(const QString& name, const QString& memo)
{
    return write(MemTabX, name, "Memo", memo);
}

} // namespace torvi
