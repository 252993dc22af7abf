#pragma once

#include "query/engine/IBFQuer.h"
#include "query/history/History.h"
#include "session/locks/Semaphores.h"

namespace torvi::query {

/// A query in history mode, with the chain of successive queries behind it. It loads the window's definition,
/// asks before it saves, and moves the engine from level to level.
class StoredQuery {
public:
    StoredQuery(TIBFQuerForm& engine, Definition& definition, AnswerSet& answer, const HistoryKey& key);
    ~StoredQuery() { SbloccaSemaforoQuerySuccessive(); }
    Q_DISABLE_COPY_MOVE(StoredQuery)

    /// Reads the definition of the current level; without a stored one, it stays as it is.
    void CheckArchiviStorico();
    /// Before leaving the definition. False when the operator must stay on it.
    bool offerToSaveDefinition();

    /// Gives the answer its stored look and ordering, when that look has exactly its fields.
    void RecuperaAspettodaStorico();
    void offerToSaveLook();

    /// Keeps the answer in this level's work table and goes on to the query over it, a new one if need be.
    void PassaAQuerySuccessiva();
    void PassaAQueryPrecedente(bool Ask);
    void EliminaUltimaQuerySuccessiva();

private:
    int level() const { return engine_.LivelloSuccessiva; }
    HistoryKey key() const { return level() > 0 ? successiveKey(number_) : firstKey_; }
    bool ControllaInterrogazioneSalvata() const;
    void save() { history_.SalvaInterrogazioneSuStorico(key(), definition_); }
    void saveIfAgreed();
    std::optional<db::Fields> answerFields();
    bool ValidazioneNuovaRisposta(const db::Fields& answer);
    int startSuccessive(const db::Fields& answer);
    void dropWorkTables();
    void goTo(int newLevel, int number);
    bool BloccaSemaforoQuerySuccessive();
    void SbloccaSemaforoQuerySuccessive();

    TIBFQuerForm& engine_;
    Definition& definition_;
    AnswerSet& answer_;
    History history_;
    const HistoryKey firstKey_;
    int number_ = 0; ///< Of the successive query that is shown.
    std::optional<TSemaforiSituazioni> semaphore_;
};

} // namespace torvi::query
