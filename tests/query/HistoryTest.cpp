/*
 * Runs stored queries against the history tables: saving a definition, saving a look, walking a
 * chain of successive queries and joining stored queries as tables. The fixture's StoredQuery
 * works on the very definition and answer that the tests change directly, so a call acts on
 * whatever the test last left in them. An answer must be queued with willAnswer() before the call
 * that asks its question, and read() then yields the messages shown since the last reading.
 */
#include "QueryTest.h"
#include "platform/dataset/TableDataset.h"
#include "platform/firebird/Catalogue.h"
#include "query/engine/AnswerFiles.h"
#include "query/history/LinkedQueries.h"
#include "query/history/StoredQuery.h"

namespace torvi::test {
namespace {

using namespace query;
using enum RowKind;
using ui::Answer;

class QueryHistory : public QueryTest {
protected:
    Definition storedAt(const HistoryKey& where) { return history.RecuperaInterrogazionedaStorico(where); }

    const HistoryKey key{5, 12};
    History history{transaction};
    Definition definition = {{"ID"}, {"SOCIO"}, {"CONSUMO"}, {"VIA", Hidden}};
    // Must stay below key and definition: members are initialised in the order of declaration, and
    // this one is built from both.
    StoredQuery stored{engine, definition, answer, key};
};

TEST_F(QueryHistory, KeepsTheOldEntryWhenATextIsTooLong)
{
    sql("drop table STOINT; drop table STOASP");
    history.CreaTabStoInt();
    history.CreaTabStoAsp();
    // The rows go in as NUMERO 2 and then 1, yet the definition must come back as ID, VIA: the
    // order is that of NUMERO, not of insertion.
    sql("insert into STOINT values (5, 12, 2, 'VIA', 0, 'D''ORO'); insert into STOINT values (5, 12, 1, 'ID', 5, null)");
    stored.CheckArchiviStorico();
    const Definition old = {{"ID", StoredShown}, {"VIA", Hidden, "D'ORO"}};
    EXPECT_EQ(definition, old);
    // An unchanged definition counts as settled: the result is true and no question is asked.
    EXPECT_TRUE(stored.offerToSaveDefinition());
    EXPECT_THAT(user.read(), IsEmpty());

    // 256 quotes are one character over the limit of 255, and the stored entry must survive the
    // refusal. With one chopped off they fit, so a quote counts once even though an SQL literal
    // doubles it.
    definition.last().Condizione = QString(256, u'\'');
    user.willAnswer(Answer::Ok);
    EXPECT_THAT(errorOf([&] { stored.offerToSaveDefinition(); }), HasText("supera i 255 caratteri"));
    EXPECT_EQ(storedAt(key), old);

    definition.last().Condizione.chop(1);
    user.willAnswer(Answer::Ok);
    stored.offerToSaveDefinition();
    EXPECT_EQ(scalar("select CONDIZIONE from STOINT where NUMERO = 2"), QString(255, u'\''));
}

TEST_F(QueryHistory, RestoresOnlyALookWithTheSameFields)
{
    answerTo(definition);
    answer.look[2] = {2, "CONSUMO", 3, true, 0, ColumnCode::fromStored(10111)};
    answer.look[0] = {0, "ID", 4, false, 2};
    const Look chosen = answer.look;
    user.willAnswer(Answer::Ok);
    stored.offerToSaveLook();

    // PREZZO in place of CONSUMO makes the fields differ from those of the stored look, so the
    // answer keeps its base look.
    answerTo({{"ID"}, {"SOCIO"}, {"PREZZO"}});
    stored.RecuperaAspettodaStorico();
    EXPECT_EQ(answer.look, baseLook(answer.fields()));

    answerTo(definition);
    stored.RecuperaAspettodaStorico();
    // Nothing has changed since the look was restored, so this asks nothing; the single question
    // read below comes from the first save.
    stored.offerToSaveLook();
    EXPECT_EQ(answer.look, chosen);
    EXPECT_EQ(answer.look[2].title(), "CON");
    EXPECT_THAT(linesOf(answer), ElementsAre("1|1|10", "2|1|5", "3|2|2,5", "4|9|-2,7"));
    EXPECT_THAT(user.read(), ElementsAre("Aggiornare lo storico aspetto?"));

    db::TableDataset looks(transaction, "STOASP");
    looks.open();
    answer.look[1].Raggruppa.total = true;
    ScaricaRaggruppa(looks, key, answer.look);
    EXPECT_EQ(history.storedLook(key), answer.look);
}

TEST_F(QueryHistory, ChainsQueriesAndRemovesOnlyTheLast)
{
    definition.first().Condizione = "(ID<4)";
    stored.PassaAQuerySuccessiva();
    // The hidden VIA is not carried over: a successive query can use only what the one before it
    // shows.
    EXPECT_EQ(definition, (Definition{{previousQuery, Chain, "12"}, {"ID"}, {"SOCIO"}, {"CONSUMO"}}));
    definition = {definition.first(), {"SOCIO"}, {"CONSUMO", Hidden, "(CALC SUM(CONSUMO) AS TOT)"}};
    stored.PassaAQuerySuccessiva();
    // Of the records with ID below 4, customer 1 has 10 + 5 = 15 and customer 2 has 2.5. The sum
    // is made in the first successive query and read here by the second.
    EXPECT_THAT(answerTo(definition), ElementsAre("1|15", "2|2,5"));
    EXPECT_EQ(engine.baseTable(), "TMP_RSUCC0007_0001");

    stored.PassaAQueryPrecedente(true);
    stored.EliminaUltimaQuerySuccessiva();
    EXPECT_THAT(user.read(), ElementsAre("Attenzione: Si può eliminare soltanto l'ultima query successiva!"));
    stored.PassaAQueryPrecedente(true);

    // Walking forward again must rebuild the steps from the changed data: customer 1 now has 1 + 1
    // = 2 and customer 2 has 1.
    sql("update VENDITE set CONSUMO = 1");
    stored.PassaAQuerySuccessiva();
    stored.PassaAQuerySuccessiva();
    EXPECT_THAT(answerTo(definition), ElementsAre("1|2", "2|1"));

    stored.EliminaUltimaQuerySuccessiva();
    stored.EliminaUltimaQuerySuccessiva();
    EXPECT_FALSE(isChained(definition));
    EXPECT_THAT(rows("select distinct CODICE1 from STOINT"), ElementsAre("5"));
    EXPECT_THAT(user.read(), IsEmpty());
}

TEST_F(QueryHistory, RefusesASecondChainOfTheSameUser)
{
    stored.PassaAQuerySuccessiva();
    db::Transaction other(otherWorkstation());
    TIBFQuerForm otherEngine(other, "VENDITE", {}, 7);
    AnswerSet otherAnswer(other);
    Definition otherDefinition = {{"ID"}};
    // The history key differs, but both engines bear user 7, whose number is part of the chain's
    // table names (TMP_RSUCC0007_0001). The second chain must wait until the first is back at its
    // start.
    StoredQuery second(otherEngine, otherDefinition, otherAnswer, {5, 13});
    second.PassaAQuerySuccessiva();
    EXPECT_THAT(user.read(), ElementsAre(HasText("QUERY SUCCESSIVE CON LO STESSO UTENTE")));
    EXPECT_EQ(otherEngine.LivelloSuccessiva, 0);

    stored.PassaAQueryPrecedente(true);
    second.PassaAQuerySuccessiva();
    EXPECT_EQ(otherEngine.LivelloSuccessiva, 1);
}

TEST_F(QueryHistory, KeepsTheSuccessiveQueryInStepOrRefusesTheChange)
{
    stored.PassaAQuerySuccessiva();
    definition = {definition.first(), {"ID", Shown, "(SOCIO=1)"}, {"SOCIO", Hidden}, {"CONSUMO", Hidden}};
    user.willAnswer(Answer::Ok);
    stored.PassaAQueryPrecedente(true);
    const Definition saved = definition;

    // Row 0 is ID, which the successive query shows; row 1 is SOCIO, which it hides but names in
    // ID's condition. Hiding either would break it, so the change is refused and the definition
    // put back.
    for (const int needed : {0, 1}) {
        definition[needed].Mostra = Hidden;
        user.willAnswer(Answer::Ok);
        EXPECT_FALSE(stored.offerToSaveDefinition());
        EXPECT_THAT(user.read().last(), HasText("non è possibile eseguire le modifiche"));
        EXPECT_EQ(definition, saved);
    }

    // Nothing in the successive query needs CONSUMO, so its row there goes, and the newly shown
    // VIA arrives there as a hidden row.
    definition[2].Mostra = Hidden;
    definition[3].Mostra = Shown;
    user.willAnswer(Answer::Ok);
    EXPECT_TRUE(stored.offerToSaveDefinition());
    EXPECT_EQ(storedAt(key), definition);
    EXPECT_EQ(
        storedAt(successiveKey(1)),
        (Definition{
            {previousQuery, Chain, "12"}, {"ID", Shown, "(SOCIO=1)"}, {"SOCIO", Hidden}, {"VIA", Hidden}}));
}

TEST_F(QueryHistory, JoinsStoredQueriesAsTables)
{
    sql("insert into STOQUER values (12, 'SOCI', null); insert into STOQUER values (13, 'SOCI', null)");
    history.SalvaInterrogazioneSuStorico({0, 12}, {{"ID"}, {"NOME"}, {successiveQuery, Chain, "1"}});
    history.SalvaInterrogazioneSuStorico(successiveKey(1),
                                         {{previousQuery, Chain, "12"}, {"ID"}, {"NOME", Shown, "bia"}});
    // Fails for customer 2, where ID - 2 is zero.
    history.SalvaInterrogazioneSuStorico({0, 13}, {{"ID", Shown, "(CALC (1 / (ID - 2)) AS X)"}});
    const auto linked = [](const QString& letter, const char* table) {
        return Definition{
            {"XXXXXXXX.XXX", LeftJoin, table}, {letter + ".ID", Link, "SOCIO"}, {letter + ".NOME"}};
    };
    const Definition good = Definition{{"ID", Shown, "(ID>1)"}} + linked("A", "0012");

    EXPECT_FALSE(TestQueryCollegate(engine, linked("B", "0013") + good));
    EXPECT_THAT(user.read(), ElementsAre(HasText("Errore in esecuzione della query collegata"),
                                         "Errore di esecuzione query collegate"));
    EXPECT_FALSE(db::catalogue::hasTable(transaction, "0013"));
    // The code is read from the first four characters, hence "1 or" in the message; it must be a
    // number.
    EXPECT_FALSE(TestQueryCollegate(engine, linked("C", "1 or 1=1")));
    EXPECT_THAT(user.read(), ElementsAre(HasText("\"1 or\" non è il codice di una query"),
                                         "Errore di esecuzione query collegate"));

    // The second run finds SOCI empty and still joins Bianchi, so the linked query's result from
    // the first run is used again. Sales 2 and 4 get null: their customers, 1 and 9, are not among
    // those that "bia" selects.
    for (int run = 0; run < 2; ++run) {
        EXPECT_TRUE(TestQueryCollegate(engine, good));
        EXPECT_THAT(answerTo(good), ElementsAre("2|null", "3|Bianchi", "4|null"));
        sql("delete from SOCI");
    }
}

} // namespace
} // namespace torvi::test
