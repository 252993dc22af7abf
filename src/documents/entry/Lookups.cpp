/*
 * Answers separate questions that come up while a document is typed: warehouse, agent, customer,
 * excluded lines, printers, external procedures and file names. The warehouse number and its
 * caption both come from `findWarehouse`, so they cannot disagree on the rule. Most answers are
 * read from the database or the session's settings at each call, with nothing kept between calls.
 */
#include "documents/entry/Lookups.h"

#include "platform/printing/Printers.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "session/helpers/Texts.h"

namespace torvi::documents {
namespace {

// `isTied` tells whether the warehouse was set on the line or is merely the module's current one;
// only the caption needs the difference.
struct LineWarehouse {
    std::optional<int> warehouse;
    bool isTied = false;
};

std::optional<LineWarehouse> findWarehouse(SessionCell session, const TDataModuleMagF& module,
                                           const LineSource& source)
{
    db::Transaction& transaction = session->IBTransaction1;
    QString line = source.line;
    // A line given by the caller wins; otherwise it is read from the header of the document with
    // the given id, in the table for its kind.
    if (line.isEmpty()) {
        line = transaction
                   .scalar(text::format("select LINEA from %s where ID = :id", tablesOf(source.kind).header),
                           {{"id", source.documentId}})
                   .text();
    }
    if (line.isEmpty())
        return std::nullopt;
    const db::Value tied =
        transaction.scalar("select MAGAZZINOCOLLEGATO from LINEE where NOME = :line", {{"line", line}});
    // A null means that no warehouse is tied to the line, so the module's current one stands in.
    return tied.isNull() ? LineWarehouse{module.MagazzinoCorrente, false}
                         : LineWarehouse{tied.integer(), true};
}

int agentClassLevel(SessionCell session)
{
    const QString setting = session->ValoreTabX("ClassificazionePerZonaAgente");
    // An unset level means 1. A text that is not a number becomes 0 and is thus refused by the
    // range check, along with 0 and 6.
    const int level = setting.isEmpty() ? 1 : text::parseInteger(setting).value_or(0);
    if (level < 1 || level > 5)
        throw Error(text::format("ClassificazionePerZonaAgente: \"%s\" non è un livello da 1 a 5", setting));
    return level;
}

} // namespace

std::optional<int> warehouseOfLine(SessionCell session, const TDataModuleMagF& warehouse,
                                   const LineSource& source)
{
    const auto found = findWarehouse(session, warehouse, source);
    // No line and a line without a warehouse number both come out as `nullopt`.
    return found ? found->warehouse : std::nullopt;
}

QString warehouseCaption(SessionCell session, const TDataModuleMagF& warehouse, const LineSource& source)
{
    const auto found = findWarehouse(session, warehouse, source);
    if (!found)
        return {};
    return text::format("MAGAZZINO: %s %s", db::Value(found->warehouse).text(),
                        found->isTied ? "(COLLEGATO ALLA LINEA)" : "(MAGAZZINO CORRENTE)");
}

// Finds the agent for a pair of article classification and customer zone. Articles and customers
// hold descriptions, while CLASSZONAAGE holds codes, so each subquery translates one into the
// other.
std::optional<int> agentOfZone(SessionCell session, const QString& code, const QString& extension,
                               const QString& customer)
{
    // The level becomes part of table and column names, where no parameter can stand, so it has to
    // be checked first. Level 3 reads CLASSIFICAZIONE3.
    const int level = agentClassLevel(session);
    // `is not distinct from` treats two nulls as equal. An empty extension is passed as null and
    // so finds the article stored without one, which a plain `=` would miss.
    const db::Value agent = session->IBTransaction1.scalar(
        text::format(R"(
            select first 1 AGENTE from CLASSZONAAGE
            where CLASSIFICAZIONE = (select first 1 C.CODICE from ANAMAG A
                                     join CLASSIFICAZIONE%d C on C.DESCRIZIONE = A.CLASSIFICAZIONE%d
                                     where A.CODICE = :code and A.ESTENSIONE is not distinct from :extension)
              and ZONA = (select first 1 Z.CODICE from CLIENTI C join ZONE Z on Z.DESCRIZIONE = C.ZONA
                          where C.CODICE = :customer))",
                     level, level),
        {{"code", code}, {"extension", db::nullIfEmpty(extension)}, {"customer", customer}});
    return agent.isNull() ? std::nullopt : std::optional(agent.integer());
}

QString customerOfVehicle(SessionCell session, const QString& vehicle)
{
    // Reads in a transaction of its own, not in the session's shared one. The temporary lives
    // until the end of the full expression, so `text` still runs before it is destroyed. An empty
    // vehicle becomes null, which equals no row.
    return db::Transaction(session->IBDatabase1)
        .scalar("select CODICECLIENTE from VEICOLI where CODICEVEICOLO = :vehicle",
                {{"vehicle", db::nullIfEmpty(vehicle)}})
        .text();
}

bool hasExcludedLines(SessionCell session, const QString& lineType)
{
    // An exclusion names only the line, so the join is needed to learn its type. One row is enough
    // for the answer.
    return session->IBTransaction1
        .first("select 1 from LINEEUTENTIESCLUSI E join LINEE L on L.NOME = E.LINEA "
               "where E.CODICEUTENTE = :user and L.TIPO = :type",
               {{"user", session->GetNumUser()}, {"type", lineType}})
        .has_value();
}

bool isInstalledPrinter(const QString& device)
{
    return std::ranges::any_of(printing::installedPrinters(), [&](const printing::Printer& printer) {
        return printer.device().compare(device, Qt::CaseInsensitive) == 0;
    });
}

std::optional<ExternalProcedure> externalProcedure(SessionCell session, const QString& keyPart1,
                                                   const QString& keyPart2)
{
    // The two parts are appended to each setting's name with no separator: with "X" and "Y" the
    // switch is "ChiamateEsterneAbilitaXY".
    const auto setting = [&](const char* key) { return session->ValoreTabX(key + keyPart1 + keyPart2); };
    // Only the exact text "1" enables the call; an unset switch leaves it off.
    if (setting("ChiamateEsterneAbilita") != u"1")
        return std::nullopt;
    return ExternalProcedure{setting("ChiamateEsterneDLL"), setting("ChiamateEsterneFunzione"),
                             setting("ChiamateEsterneEtichetta")};
}

// Replaces character by character, so the length stays the same: "12/A bis" becomes "12_A_bis". A
// dot is replaced too, so an extension must be added afterwards.
QString asFileName(QString text)
{
    std::ranges::replace_if(
        text, [](QChar character) { return !IsLettera(character) && !IsCifra(character); }, QChar(u'_'));
    return text;
}

} // namespace torvi::documents
