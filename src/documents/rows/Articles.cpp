#include "documents/rows/Articles.h"

#include "platform/sound/Sound.h"
#include "platform/ui/Messages.h"
#include "session/helpers/Database.h"

namespace torvi::documents {
namespace {

const QString articleColumns =
    "A.CODICE, A.ESTENSIONE, A.CODICE2, A.DESCRIZIONE1, A.DESCRIZIONE2, A.UDM, A.CODIVA, "
    "A.PREZZOLISTINOFORNITORE, A.SCONTO1, A.SCONTO2, A.SCONTO3, A.PREZZOACQUISTONETTO, A.PREZZOVENDITA, A.STATUS";

TArticolo articleOf(const db::Record& row)
{
    return {.Codice = row.text("CODICE"),
            .Estensione = row.text("ESTENSIONE"),
            .Codice2 = row.text("CODICE2"),
            .Descrizione1 = row.text("DESCRIZIONE1"),
            .Descrizione2 = row.text("DESCRIZIONE2"),
            .Udm = row.text("UDM"),
            .CodIva = row.integer("CODIVA"),
            .PrezzoListinoFornitore = row.number("PREZZOLISTINOFORNITORE"),
            .Sconto1 = row.number("SCONTO1"),
            .Sconto2 = row.number("SCONTO2"),
            .Sconto3 = row.number("SCONTO3"),
            .PrezzoAcquistoNetto = row.number("PREZZOACQUISTONETTO"),
            .PrezzoVendita = row.number("PREZZOVENDITA"),
            .Bloccato = row.integer("STATUS") == 1};
}

ArticleLookup missing(SessionCell session)
{
    return {.message = session->isOn("ControlloTestoDoc1") ? "Articolo inesistente" : ""};
}

} // namespace

ArticleLookup findArticle(SessionCell session, const TDataModuleMagF& warehouse, const QString& code,
                          const QString& extension)
{
    const QString select = "select " + articleColumns + R"(, A.NOTE, P.QUANTITAPRESENTE
        from ANAMAG A
        left join PROGMAG P on P.CODICE = A.CODICE and P.ESTENSIONE is not distinct from A.ESTENSIONE
                           and P.MAGAZZINO = :warehouse and P.IDAPERTURA = :opening
        where A.CODICE = :code and A.ESTENSIONE is not distinct from :extension)";
    db::Transaction committed(session->IBDatabase1);
    const auto row = committed.first(select, {{"code", code},
                                              {"extension", db::nullIfEmpty(extension)},
                                              {"warehouse", warehouse.MagazzinoCorrente},
                                              {"opening", warehouse.IDAperturaCorrente}});
    if (!row) {
        const ArticleLookup outcome = missing(session);
        if (!outcome.message.isEmpty())
            playErrorSound(session);
        return outcome;
    }
    TArticolo article = articleOf(*row);
    article.Note = row->text("NOTE");
    article.QuantitaPresente = row->number("QUANTITAPRESENTE");
    return {article};
}

ArticleLookup findArticleBySecondCode(SessionCell session, const QString& code2)
{
    const auto row =
        db::Transaction(session->IBDatabase1)
            .first("select " + articleColumns + " from ANAMAG A where A.CODICE2 = :code", {{"code", code2}});
    if (!row)
        return missing(session);
    const TArticolo article = articleOf(*row);
    return article.Bloccato ? ArticleLookup{.message = "Articolo bloccato"} : ArticleLookup{article};
}

void playErrorSound(SessionCell session)
{
    if (const QString file = session->pathSetting("SUONOERROREDDTCAR"); !file.isEmpty())
        sound::play(file);
}

bool createArticle(SessionCell session, const NewArticle& article, bool commit)
{
    db::Params values = {{"id", session->ValoreGeneratore("IDANAMAGCOUNTER")},
                         {"code", db::nullIfEmpty(article.code)},
                         {"extension", db::nullIfEmpty(article.extension)},
                         {"code2", db::nullIfEmpty(article.code2)},
                         {"code3", db::nullIfEmpty(article.code3)},
                         {"description", db::nullIfEmpty(article.description)},
                         {"today", QDate::currentDate()}};
    for (int level = 0; const QString& classification : article.classifications)
        values.push_back({"class" + QString::number(++level), db::nullIfEmpty(classification)});
    try {
        session->IBTransaction1.execute(
            "insert into ANAMAG (ID, CODICE, ESTENSIONE, CODICE2, CODICE3, DESCRIZIONE1, CLASSIFICAZIONE1, "
            "CLASSIFICAZIONE2, CLASSIFICAZIONE3, CLASSIFICAZIONE4, CLASSIFICAZIONE5, DATACREAZIONE, "
            "DATAULTIMAMODIFICA) values (:id, :code, :extension, :code2, :code3, :description, :class1, "
            ":class2, :class3, :class4, :class5, :today, :today)",
            values);
        if (commit)
            session->IBTransaction1.commitRetaining();
        return true;
    } catch (const db::DatabaseError& error) {
        // A lost server or a full disk is no fault of the article's, and its caller must know.
        if (!error.isRefused() && !error.isDuplicateKey())
            throw;
        saveFailedStatement(error);
        ui::warn("Errore nella codifica dell'articolo nell'anagrafica di magazzino");
        return false;
    } catch (const Error& error) {
        saveFailedStatement(error);
        ui::warn("Errore nella codifica dell'articolo nell'anagrafica di magazzino");
        return false;
    }
}

} // namespace torvi::documents
