#include "platform/text/Format.h"
#include "platform/ui/Messages.h"
#include "session/TabX.h"

namespace torvi {
namespace {

constexpr char ofKey[] =
    " where CODPROGETTO = :project and CODSITUAZIONE = :situation and NOME = :name and UTENTE = :user";

bool isComplete(const ParameterKey& key)
{
    return !key.project.isEmpty() && !key.situation.isEmpty() && !key.name.isEmpty();
}

db::Params bound(const ParameterKey& key, int user, const ParameterValues& values = {})
{
    return {{"project", key.project},
            {"situation", key.situation},
            {"name", key.name},
            {"user", user},
            {"number", db::nullIfEmpty(values.number)},
            {"text", db::nullIfEmpty(text::storedForm(values.text))},
            {"date", db::nullIfEmpty(values.date)},
            {"memo", db::nullIfEmpty(text::storedForm(values.memo))},
            {"level1", db::nullIfEmpty(values.level1)},
            {"level2", db::nullIfEmpty(values.level2)}};
}

bool commitOrReport(db::Transaction& transaction, const QString& sql, const db::Params& params,
                    const QString& failure)
{
    try {
        transaction.execute(sql, params);
        transaction.commit();
        return true;
    } catch (const Error&) {
        ui::showError(failure);
        return false;
    }
}

/// Empty values leave the row's own, unless all four are empty.
db::Params changesFrom(const db::Record& stored)
{
    db::Params all, filled;
    for (const char* field : {"Numero", "Testo", "Data", "Memo"}) {
        all.push_back({field, db::null});
        if (!stored.text(field).isEmpty())
            filled.push_back({field, stored.value(field)});
    }
    return filled.empty() ? all : filled;
}

} // namespace

bool TTabXForm::VerificaEsistenzaInTabX(const ParameterKey& key)
{
    return isComplete(key) &&
           IBTransaction1.first(QString("select 1 from TABX") + ofKey, bound(key, NumUser));
}

bool TTabXForm::AggiungiParametroInTabX(const ParameterKey& key, const ParameterValues& values)
{
    if (!isComplete(key))
        return false;
    return VerificaEsistenzaInTabX(key) ||
           commitOrReport(
               IBTransaction1,
               "insert into TABX (CODICE, CODPROGETTO, CODSITUAZIONE, TIPO, NOME, NUMERO, TESTO, DATA, "
               "MEMO, LIVELLO1, LIVELLO2, UTENTE) "
               "values (gen_id(CODICETABXCOUNTER, 1), :project, :situation, 'TBX', :name, :number, "
               ":text, :date, :memo, :level1, :level2, :user)",
               bound(key, NumUser, values),
               "Errore interno di INSERT: impossibile aggiungere il parametro " + key.name);
}

bool TTabXForm::ScriviParametroInTabX(const ParameterKey& key, const ParameterValues& values)
{
    return VerificaEsistenzaInTabX(key) &&
           commitOrReport(
               IBTransaction1,
               QString("update TABX set NUMERO = :number, TESTO = :text, DATA = :date, MEMO = :memo") + ofKey,
               bound(key, NumUser, values),
               "Errore interno di UPDATE: impossibile settare il parametro " + key.name);
}

bool TTabXForm::CaricaParametroDaTabX(const ParameterKey& key)
{
    const auto row =
        IBTransaction1.first(QString("select TESTO, MEMO from TABX") + ofKey, bound(key, NumUser));
    return row && SetV(key.name, row->text("TESTO")) && SetM(key.name, row->text("MEMO"));
}

void TTabXForm::AggiornaParametriTabX()
{
    for (const db::Row& row : IBTransaction1.all("select * from TABX where TIPO = 'TBX' and UTENTE = :user",
                                                 {{"user", NumUser}})) {
        if (MemTabX.locate({{"Tipo", "TBX"}, {"Nome", row.text("NOME")}})) {
            MemTabX.updateRow(changesFrom(row));
            continue;
        }
        const QString number = row.isNull("NUMERO") ? QString() : QString::number(row.bigInteger("NUMERO"));
        Inserisci({"TBX", row.text("NOME"), number, row.text("TESTO"), row.text("DATA"), row.text("MEMO"),
                   row.text("LIVELLO1"), row.text("LIVELLO2"), row.text("UTENTE")});
    }
}

} // namespace torvi
