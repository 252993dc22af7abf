/*
 * Moves a window between the levels of a chain of stored queries, where each level works on the
 * table that holds the answer of the level below. The engine's level and number_ together select,
 * through key(), the history entry that loading and saving use. Going forward takes the user's
 * semaphore, proves that the statement runs, checks an existing next query against its fields,
 * stores the answer and only then changes level. The level changes here only in goTo(), which also
 * reloads the definition from the history.
 */
#include "query/history/StoredQuery.h"

#include "platform/text/Format.h"
#include "query/Questions.h"
#include "query/engine/AnswerTable.h"
#include "query/history/LinkedQueries.h"
#include "query/history/Successive.h"

namespace torvi::query {
namespace {

bool EsisteAspettoCompatibile(const Look& stored, const Look& answer)
{
    // The names must agree one for one, in any order: a stored A, B, C fits an answer C, A, B, but
    // not one with a further D.
    return std::ranges::is_permutation(stored, answer, {}, &ColumnLook::NomeCampo, &ColumnLook::NomeCampo);
}

} // namespace

StoredQuery::StoredQuery(TIBFQuerForm& engine, Definition& definition, AnswerSet& answer,
                         const HistoryKey& key)
    : engine_(engine), definition_(definition), answer_(answer), history_(engine.transaction()),
      firstKey_(key)
{
}

void StoredQuery::CheckArchiviStorico()
{
    if (const Definition stored = history_.RecuperaInterrogazionedaStorico(key()); !stored.isEmpty())
        definition_ = stored;
}

bool StoredQuery::ControllaInterrogazioneSalvata() const
{
    // True when the window's definition differs from the stored one, so also when it has rows and
    // nothing is stored yet.
    return history_.RecuperaInterrogazionedaStorico(key()) != definition_;
}

void StoredQuery::saveIfAgreed()
{
    if (agrees("Aggiornare lo storico interrogazioni?"))
        save();
}

bool StoredQuery::offerToSaveDefinition()
{
    if (!ControllaInterrogazioneSalvata())
        return true;
    if (!chainedNumber(definition_, successiveQuery)) {
        saveIfAgreed();
        return true;
    }
    if (agrees(
            "La query è stata modificata; Effettuo il controllo di validazione delle query successive ?")) {
        const auto fields = answerFields();
        return fields && ValidazioneNuovaRisposta(*fields);
    }
    if (agrees(
            "La query è stata modificata; Effettuo il salvataggio senza il controllo validazione delle query successive ?"))
        save();
    return true;
}

/// Those of the statement, once it has proved to run. The answer is left closed, since a table that it reads
/// could not be dropped.
std::optional<db::Fields> StoredQuery::answerFields()
{
    answer_.close();
    // The linked tables must exist before the statement that joins them can run.
    if (!TestQueryCollegate(engine_, definition_) || !engine_.EseguiInterrogazione(definition_, answer_))
        return std::nullopt;
    answer_.close();
    return db::Statement(engine_.transaction(), answer_.statement().join(u'\n')).fields();
}

bool StoredQuery::ValidazioneNuovaRisposta(const db::Fields& answer)
{
    if (!ControllaInterrogazioneSalvata())
        return true;
    // Both callers make sure that the definition has a successor; without one, value() throws.
    const HistoryKey nextKey = successiveKey(chainedNumber(definition_, successiveQuery).value());
    const Definition successive = history_.RecuperaInterrogazionedaStorico(nextKey);
    switch (changeFor(successive, answer)) {
    case AnswerChange::None:
        saveIfAgreed();
        break;
    case AnswerChange::Harmless:
        // Saves both without a question, since the next query has to list the fields of the
        // definition that it now works on.
        save();
        history_.SalvaInterrogazioneSuStorico(nextKey, ModificaStoQuerySucc(successive, answer));
        break;
    case AnswerChange::Blocking:
        ui::show(
            {ui::Message::Kind::Question,
             "Attenzione: non è possibile eseguire le modifiche apportate;Ripristino la query iniziale cancellando tali cambiamenti?"});
        // Puts the stored definition back over the edited one, so that the next query still fits
        // it.
        CheckArchiviStorico();
        return false;
    }
    return true;
}

void StoredQuery::RecuperaAspettodaStorico()
{
    if (key().Codice1 == withoutLookCode)
        return;
    const Look stored = history_.storedLook(key());
    if (!EsisteAspettoCompatibile(stored, answer_.look))
        return;
    for (ColumnLook& column : answer_.look) {
        const int field = column.NCampo;
        // The test above guarantees a match, so the result of find can be dereferenced. NCampo
        // stays the answer's own, because it is the field's position there: a column stored with 4
        // may now be at 2.
        column = *std::ranges::find(stored, column.NomeCampo, &ColumnLook::NomeCampo);
        column.NCampo = field;
    }
    answer_.applyOrdering();
}

void StoredQuery::offerToSaveLook()
{
    // The question comes last, so it is put only for an open answer whose look differs from the
    // stored one.
    if (firstKey_.Codice1 != withoutLookCode && answer_.isOpen() &&
        history_.storedLook(key()) != answer_.look && agrees("Aggiornare lo storico aspetto?"))
        history_.SalvaAspettoSuStorico(key(), answer_.look);
}

void StoredQuery::PassaAQuerySuccessiva()
{
    if (!BloccaSemaforoQuerySuccessive())
        return;
    const auto fields = answerFields();
    const auto number = chainedNumber(definition_, successiveQuery);
    if (!fields || (number && !ValidazioneNuovaRisposta(*fields)))
        return;
    // At level 0 a new series of work tables begins, so those of earlier runs go. At a higher
    // level they must stay, because they hold the answers that the current query is built on.
    if (level() == 0)
        dropWorkTables();
    storeAnswer(engine_.transaction(), engine_.chainTable(level()), engine_.statementOf(definition_));
    goTo(level() + 1, number ? *number : startSuccessive(*fields));
}

int StoredQuery::startSuccessive(const db::Fields& answer)
{
    const int number = history_.NumeroQuerySuccessiva();
    const DefinitionRow back{previousQuery, RowKind::Chain, QString::number(key().Codice2, 'f', 0)};
    const DefinitionRow forward{successiveQuery, RowKind::Chain, QString::number(number)};
    // In this order, so that no marker is ever stored without the query that it leads to.
    history_.SalvaInterrogazioneSuStorico(successiveKey(number), Definition{back} + RiempiTabIntTmp(answer));
    // Stores the window's definition with the marker added, and so any unsaved edits along with
    // it.
    history_.SalvaInterrogazioneSuStorico(key(), definition_ + Definition{forward});
    return number;
}

void StoredQuery::dropWorkTables()
{
    for (int each = 0; each < longestChain; ++each) {
        try {
            dropTable(engine_.transaction(), engine_.chainTable(each));
        } catch (const db::DatabaseError&) {
            // Only a leftover: the step that needs its name will say what holds it.
        }
    }
}

void StoredQuery::PassaAQueryPrecedente(bool Ask)
{
    if (Ask && ControllaInterrogazioneSalvata())
        saveIfAgreed();
    if (const auto previous = chainedNumber(definition_, previousQuery); previous && level() > 0) {
        goTo(level() - 1, *previous);
        SbloccaSemaforoQuerySuccessive();
    }
}

void StoredQuery::EliminaUltimaQuerySuccessiva()
{
    const auto previous = chainedNumber(definition_, previousQuery);
    if (!previous || chainedNumber(definition_, successiveQuery))
        return ui::showMessage("Attenzione: Si può eliminare soltanto l'ultima query successiva!");

    // Taken now, because goTo() changes the level and number that key() depends on.
    const HistoryKey removed = key();
    goTo(level() - 1, *previous);
    // The marker goes before the query that it leads to, so a failure in between leaves no marker
    // without its query.
    definition_.removeIf([](const DefinitionRow& row) { return row.isMarker(successiveQuery); });
    save();
    history_.EliminaInterrogazioneDaStorico(removed);
    history_.EliminaAspettoDaStorico(removed);
    if (level() == 0)
        SbloccaSemaforoQuerySuccessive();
}

void StoredQuery::goTo(int newLevel, int number)
{
    answer_.close();
    engine_.transaction().restart();
    const Definition stored =
        history_.RecuperaInterrogazionedaStorico(newLevel > 0 ? successiveKey(number) : firstKey_);
    // Throws before the level, number and definition change, so that the three stay in step.
    if (stored.isEmpty())
        throw Error(text::format("Query %d non trovata nello storico", number));
    engine_.LivelloSuccessiva = newLevel;
    number_ = number;
    definition_ = stored;
}

// The work tables carry the user's number, so two windows of one user would overwrite each other's.
bool StoredQuery::BloccaSemaforoQuerySuccessive()
{
    if (!semaphore_) {
        semaphore_.emplace(engine_.transaction().connection(), engine_.Utente);
        if (const auto failure = semaphore_->VerificaStrutturaSemafori()) {
            // Dropped after a failed check, so that the next attempt makes a new one and checks
            // again.
            semaphore_.reset();
            ui::showError(*failure);
            return false;
        }
    }
    const QString name = "QUERY_SUCC_" + text::zeroFilled(engine_.Utente, 4);
    // One semaphore serves the whole chain, so a held one is not taken again. For user 7 its name
    // is QUERY_SUCC_0007.
    if (semaphore_->Occupata || semaphore_->OccupaSituazione(name, name))
        return true;
    ui::warn(
        "ATTENZIONE: SI STA PROVANDO AD OPERARE CON LE QUERY SUCCESSIVE CON LO STESSO UTENTE SUGLI STESSI ARCHIVI.\r"
        "QUESTA OPERATIVITA' NON E' AMMESSA E PROVOCA UN BLOCCO DI TUTTE LE SESSIONI COINVOLTE.\r"
        "SI PREGA DI CHIUDERE TUTTE LE ISTANZE DEL GESTIONALE APERTE CON L'UTENTE CORRENTE E POI DOPO AVERLE RIAPERTE DI OPERARE CON UNA SOLA DI ESSE CON LE QUERY SUCCESSIVE.");
    return false;
}

void StoredQuery::SbloccaSemaforoQuerySuccessive()
{
    if (semaphore_ && semaphore_->Occupata)
        semaphore_->LiberaSituazione();
}

} // namespace torvi::query
