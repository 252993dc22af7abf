/*
 * Checks how a query definition, a list of rows giving a field, its kind and a condition, becomes
 * SQL text and then an answer from a small test database. The first two tests look only at the
 * generated lines; where a definition is run, its rows are compared with hand-written SQL or with
 * literal lines. Such lines join the fields with | and use a decimal comma. Messages to the
 * operator gather in user until read() takes them away, so a test reads them right after the
 * action that causes them. The last test lists whole tables of a sample company.
 */
#include "QueryTest.h"
#include "platform/files/Files.h"
#include "platform/firebird/Catalogue.h"
#include "query/definition/ConditionTexts.h"
#include "query/definition/Joins.h"
#include "query/definition/Lock.h"
#include "query/definition/SideBySide.h"
#include "query/definition/VisibleFields.h"
#include "query/engine/AnswerFiles.h"

namespace torvi::test {
namespace {

using namespace query;
using enum RowKind;
using testing::UnorderedElementsAre;
using testing::UnorderedElementsAreArray;

// ID is the sole shown field, so the answer is just the list of rows that the hidden field's
// condition lets through, easy to compare with a list of IDs.
Definition filter(const QString& field, const QString& condition)
{
    return {{"ID"}, {field, Hidden, condition}};
}

// Links SOCI, under the letter A, to the main table by A.ID = SOCIO. The mode travels in the
// condition of the join row: with "P" the conditions on A's fields go into the ON clause and
// unmatched rows stay, while with an empty mode they filter the joined rows. Further fields or
// joins must follow the link row, which is why they are appended.
Definition joined(RowKind kind, const QString& mode, const Definition& fields)
{
    return Definition{{"ID"}, {"SOCI = A", kind, mode}, {"A.ID", Link, "SOCIO"}} + fields;
}

TEST(SqlBuilder, WritesOneFragmentOnEachLine)
{
    // The condition of NUMERO is in parentheses, so it is raw SQL that only gains the XX prefix of
    // the main table. ROSSI is plain text and becomes a LIKE that ignores case and matches
    // anywhere in the field. The Link row yields the ON clause and no output column.
    const Definition definition = {{"NUMERO", Shown, "(NUMERO > 10)"},
                                   {"CLIENTI = A", LeftJoin},
                                   {"A.CODCLI", Link, "CODCLI"},
                                   {"A.RAGSOC", Shown, "ROSSI"}};
    EXPECT_THAT(buildStatement(definition, "ORDC", {}),
                ElementsAre("SELECT", "XX.NUMERO,", "A.RAGSOC", "FROM ", "\"ORDC\" XX ",
                            "LEFT JOIN \"CLIENTI\"  A", "ON ((A.CODCLI=XX.CODCLI))", "WHERE ",
                            "((XX.NUMERO > 10)) and",
                            "((UPPER (CAST(A.RAGSOC AS CHARACTER(256)) ) LIKE UPPER('%ROSSI%')))"));
}

TEST(SqlBuilder, QualifiesTheRowsOwnFieldOnlyAsAWholeNameOfARawCondition)
{
    // NOTE is declared a memo and is compared directly; VIA, which has no entry here, is first
    // cast to 256 characters.
    const FieldTypes types = {{"NOTE", {.name = "NOTE", .type = db::FieldType::Memo}}};
    // In the first case VIA gains its prefix three times: bare, in double quotes and inside
    // UPPER(). The literal 'VIA' is text, and VIALE and VIA_1 merely begin with the name, so they
    // stay. X.DATA already has a prefix. Day and month of a date literal change places,
    // '31/01/2024' becoming '01/31/2024', and the apostrophe of plain text is doubled.
    const std::pair<DefinitionRow, QString> cases[] = {
        {{"VIA", Hidden, R"((VIA = 'VIA' or VIALE = "VIA" or UPPER(VIA) = VIA_1))"},
         "((XX.VIA = 'VIA' or VIALE = XX.VIA or UPPER(XX.VIA) = VIA_1))"},
        {{"DATA", Hidden, "(DATA > '31/01/2024' and X.DATA < 0)"}, "((DATA > '01/31/2024' and X.DATA < 0))"},
        {{"VIA", Hidden, "via d'oro"},
         "((UPPER (CAST(XX.VIA AS CHARACTER(256)) ) LIKE UPPER('%via d''oro%')))"},
        {{"NOTE", Hidden, "già"}, "((UPPER(XX.NOTE) LIKE UPPER('%già%')))"},
    };
    // The row under test holds the only condition, so its term is the last line of the statement.
    for (const auto& [row, term] : cases)
        EXPECT_EQ(buildStatement({{"ID"}, row}, "T", types).last(), term) << row.Condizione;
}

using QueryEngine = QueryTest;

// Order is ignored but repeated rows count, so a wrong grouping or a UNION that keeps duplicates
// makes a case fail.
TEST_F(QueryEngine, GivesTheRowsOfHandWrittenSql)
{
    // valueCondition and rangeCondition take values as an operator types them, with decimal comma
    // and day first, and read them by the field's type. CONSUMO from 2,5 to 9 finds IDs 3 and 2,
    // which hold 2,5 and 5, so the lower bound is included.
    const db::Field text, number{.type = db::FieldType::Float}, decimal{.type = db::FieldType::Decimal},
        date{.type = db::FieldType::Date};
    const auto ids = [](const char* list) {
        return QString("select ID from VENDITE where ID in (") + list + ")";
    };
    // Quoted text is not parsed: 'CALC (1)' does not turn a filter into a formula, and ')' does
    // not end one early. An extracted year is grouped only when an aggregate stands beside it. In
    // the chained joins A.AREA belongs to an earlier join and a bare ID to the main table. In the
    // UNION case SOCIO holds 1, 1, 2 and 9: the parts give 1, 1, 2 and 1, 1, 9, together 1, 2, 9,
    // and the row after the second lock adds no column.
    const std::pair<Definition, QString> cases[] = {
        {filter("VIA", "via roma"), ids("1")},
        {filter("VIA", "d'oro"), ids("2")},
        {filter("VIA", "CALCE"), ids("3")},
        {filter("VIA", "l_n%."), ids("4")},
        {filter("NOTE", "già"), ids("1")},
        {filter("SOCIO", "9"), ids("4")},
        {filter("VIA", "(VIA='VIA ROMA')"), ids("1")},
        {filter("VALUE", "(value > 7)"), ids("2, 3")},
        {filter("VIA", "(VIA <> 'CALC (1)' and VIA like 'C%')"), ids("3")},
        {filter("ID", "(ID=1) OR (ID=2)") + Definition{{"CONSUMO", Hidden, "(CONSUMO<6)"}}, ids("2")},
        {filter("DATA", "(DATA = '01/02/2024')"), ids("2")},
        {filter("DATA", "(EXTRACT(YEAR FROM DATA)=2024)"), ids("1, 2")},
        {filter("VIA", valueCondition("VIA", text, "Piazza D'ORO")), ids("2")},
        {filter("CONSUMO", rangeCondition("CONSUMO", number, "2,5", "9")), ids("2, 3")},
        {filter("PREZZO", rangeCondition("PREZZO", decimal, "", "1,5")), ids("1")},
        {filter("VALUE", valueCondition("VALUE", number, "8")), ids("2")},
        {filter("DATA", rangeCondition("DATA", date, "15/06/2023", "31/01/2024")), ids("1, 3")},
        {{{"Set"}, {"VALUE", StoredShown}}, R"(select "Set", "VALUE" from VENDITE)"},

        {{{"ID", Shown, formulaCondition("CONSUMO * 2", "Il doppio")}},
         "select ID, CONSUMO * 2 from VENDITE"},
        {{{"ID", Shown, "(CALC (VIA || ')') AS V)"}}, "select ID, VIA || ')' from VENDITE"},
        {{{"ID", Hidden, "(CALC SUM(Set) AS TOT)"}}, R"(select sum("Set") from VENDITE)"},
        {{{"SOCIO"}, {"CONSUMO", Hidden, groupedSumCondition("CONSUMO", "Tot")}},
         "select SOCIO, sum(CONSUMO) from VENDITE group by 1"},
        {{{"DATA", Hidden, extractCondition("YEAR", "DATA", "Anno")},
          {"ID", Hidden, aggregateCondition("COUNT", "ID", "TOT")}},
         "select extract(year from DATA), count(ID) from VENDITE group by 1"},
        {{{"SOCIO"}, {"DATA", Hidden, extractCondition("YEAR", "DATA", "Anno")}},
         "select SOCIO, extract(year from DATA) from VENDITE"},

        {joined(LeftJoin, "", {{"A.NOME"}}),
         "select V.ID, NOME from VENDITE V left join SOCI S on S.ID = SOCIO"},
        {joined(RightJoin, "", {{"A.NOME"}}),
         "select V.ID, NOME from VENDITE V right join SOCI S on S.ID = SOCIO"},
        {joined(LeftJoin, "", {{"A.FOTO", Hidden, "RITRATTO"}}), ids("1, 2")},
        {Definition{{"DATA", Hidden, "(data < '01/01/2024' or 0.5 > 1)"}} + joined(LeftJoin, "", {}),
         ids("3")},
        {joined(LeftJoin, "P", {{"A.NOME", Shown, "bianchi"}}),
         "select V.ID, NOME from VENDITE V left join SOCI S on S.ID = SOCIO and upper(NOME) like '%BIANCHI%'"},
        {joined(LeftJoin, "P", {{"A.NOME"}, {"A.DATA", Hidden, "(A.DATA = '01/03/2020')"}}),
         "select V.ID, NOME from VENDITE V left join SOCI S on S.ID = SOCIO and S.DATA = '2020-03-01'"},
        {joined(LeftJoin, "",
                {{"AREE = B", LeftJoin},
                 {"B.ID", Link, "A.AREA"},
                 {"B.NOME"},
                 {"AREE = C", LeftJoin},
                 {"C.ID", Link, "ID"},
                 {"C.NOME"}}),
         "select V.ID, B.NOME, C.NOME from VENDITE V left join SOCI S on S.ID = SOCIO "
         "left join AREE B on B.ID = S.AREA left join AREE C on C.ID = V.ID"},

        {{{"SOCIO", FirstPartShown, "(SOCIO<3)"},
          {lockedQuery, Lock},
          {"VENDITE", LeftJoin, "UNION"},
          {"SOCIO", Shown, "(SOCIO<>2)"},
          {lockedQuery, Lock, "UNION"},
          {"ID"}},
         "select distinct SOCIO from VENDITE"},
    };
    for (const auto& [definition, expected] : cases)
        EXPECT_THAT(answerTo(definition), UnorderedElementsAreArray(rows(expected)))
            << testing::PrintToString(definition);
}

TEST_F(QueryEngine, ShowsWhyAStatementFailsAndLeavesTheAnswerClosed)
{
    // With no shown field the select list is empty, so the reason points at FROM. The last two
    // cases are refused for the table name or the letter itself, each with its own text.
    const std::pair<Definition, QString> cases[] = {
        {filter("ID", "(MANCA=1)"), "MANCA"},
        {{{"ID", Hidden}}, "FROM"},
        {{{"ID"}, {"AREE\" B, \"SOCI = A", LeftJoin}}, "non è un nome valido"},
        {{{"ID"}, {"AREE = A, SOCI", LeftJoin}}, "non è una lettera"},
    };
    for (const auto& [definition, reason] : cases) {
        // A good answer is opened first; otherwise the isOpen() check below would pass without the
        // failed run having closed anything.
        answerTo({{"ID"}});
        EXPECT_THAT(
            answerTo(definition),
            ElementsAre(testing::AllOf(HasText("Si prega di verificare la sintassi"), HasText(reason))));
        EXPECT_FALSE(answer.isOpen());
    }
    // The value of a number field must be a number as a whole. One that starts with a digit and
    // goes on is refused with an error, and no condition is returned.
    EXPECT_THAT(errorOf([] { valueCondition("ID", {.type = db::FieldType::Integer}, "1) OR (1=1"); }),
                HasText("non è un numero valido"));
}

TEST_F(QueryEngine, OrdersEveryKeyInOneDirectionByRewritingTheStatement)
{
    answerTo({{"ID"}, {"SOCIO"}});
    // Kept so that the end of the test can show that clearing both codes gives back exactly these
    // lines.
    const QStringList unordered = answer.statement();
    answer.look[1].Raggruppa = ColumnCode::fromStored(10100);
    answer.look[0].Raggruppa = ColumnCode::fromStored(10212);
    answer.applyOrdering();
    EXPECT_THAT(linesOf(answer), ElementsAre("4|9", "3|2", "2|1", "1|1"));
    // Rereading runs the statement afresh, so the same order here shows that the sorting is part
    // of the statement and not just of the rows in memory.
    EXPECT_THAT(linesOf(*answer.reread()), ElementsAre("4|9", "3|2", "2|1", "1|1"));
    EXPECT_EQ(answer.look[0].Raggruppa.stored(), 10212);

    answer.look[0].Raggruppa = answer.look[1].Raggruppa = {};
    answer.applyOrdering();
    EXPECT_EQ(answer.statement(), unordered);
}

TEST_F(QueryEngine, ComputesProceduralColumnsIntoWorkTables)
{
    // Both running totals go down the same rows, ordered by DATA and then ID as Progressivo asks.
    // PerId adds the IDs in that order: 4, 4+3=7, 7+1=8, 8+2=10. INTEROQZV cuts towards zero, so
    // -2,7 gives -2 and not -3.
    const Definition both = {{"ID", Shown, "(CALC (INTEROQZV(CONSUMO)))"},
                             {"DATA", Hidden, "(CALC SOMMAPROG(ID,ID) AS PerId)"},
                             {"CONSUMO", Shown, "(CALC (SOMMAPROG( CONSUMO , DATA , ID )) AS Progressivo)"}};
    EXPECT_THAT(answerTo(both),
                ElementsAre("4|-2,7|4|-2,7|-2", "3|2,5|7|-0,2|2", "1|10|8|9,8|10", "2|5|10|14,8|5"));
    // The running totals come before the INTEROQZV column although its row is first in the
    // definition. Without an AS part that column is called XXXXXX.
    for (const auto& [field, name] : {std::pair{2, "PerId"}, {3, "Progressivo"}, {4, "XXXXXX"}})
        EXPECT_EQ(answer.field(field).name, name);

    answer.look[4].Raggruppa = ColumnCode::fromStored(10100);
    answer.applyOrdering();
    EXPECT_EQ(linesOf(*answer.reread()).first(), "1|10|8|9,8|10");

    const QString folder = installation.path("lavoro/QUERY/RISPTMP/INTERO");
    {
        // Two answers open at once need separate work tables, so the second gets INTER01.DB.
        // Leaving the block destroys secondWindow and removes its file, while the table of the
        // answer still open remains.
        AnswerSet secondWindow(transaction);
        engine.EseguiInterrogazione(both, secondWindow);
        EXPECT_THAT(TDirectory::GetFiles(folder, "*.DB"), UnorderedElementsAre("INTERO.DB", "INTER01.DB"));
    }
    EXPECT_THAT(TDirectory::GetFiles(folder, "*.DB"), ElementsAre("INTERO.DB"));

    // An unknown ordering field is reported, yet the answer still appears, here with the totals 1,
    // 3, 6 and 10 in ID order.
    EXPECT_THAT(answerTo({{"ID", Shown, "(CALC SOMMAPROG(ID,MANCA) AS P)"}}),
                ElementsAre("1|1", "2|3", "3|6", "4|10"));
    EXPECT_THAT(user.read(), ElementsAre("Errore impostazioni campi ordinamento! Verificare e correggere"));
    EXPECT_THAT(errorOf([&] { answerTo({{"ID", Shown, "(CALC INTEROQZV(PREZZO))"}}); }), HasText("PREZZO"));
}

TEST_F(QueryEngine, WritesTheGrandTotalIntoAnExpression)
{
    // The total obeys the filters of the definition: ID<4 leaves 10 + 5 + 2,5 = 17,5 and shuts out
    // the -2,7 of ID 4. The text around the call is kept, and the function name is found in either
    // case. On failure the result is an empty string plus a message.
    const Definition definition = {{"ID", Shown, "(ID<4)"}, {"CONSUMO", Shown, "(CALC SUMNOGROUP(CONSUMO))"}};
    EXPECT_EQ(engine.TrasformaSUMNOGROUP(definition, "1/SumNoGroup(abs(CONSUMO)) AS Q"), "1/17,5 AS Q");
    EXPECT_EQ(engine.TrasformaSUMNOGROUP(definition, "SUMNOGROUP(MANCA)"), "");
    EXPECT_THAT(user.read(), ElementsAre("Errore nell' esecuzione di SUMNOGROUP"));
}

TEST_F(QueryEngine, SideBySidePartsKeepTheirJoinsAndLeaveOneByOne)
{
    // With mode "P" the name condition sits in the join, so ID 3, whose partner is not Rossi,
    // stays in the answer with a null name.
    Definition definition = joined(LeftJoin, "P", {{"A.NOME", Shown, "rossi"}});
    definition.first().Condizione = "(ID=3)";
    setLock(definition, LockState::ConChiave, "AAAAAB");
    const Definition single = definition;
    for (const char* condition : {"(ID=1)", "(ID=2)"}) {
        ASSERT_TRUE(AggiungiUnioneQuery(definition, "VENDITE"));
        // An added part ends with its ID row, the join, the link, the name and a closing row, so
        // the ID row is the fifth from the end.
        definition[definition.size() - 5].Condizione = condition;
    }
    EXPECT_THAT(answerTo(definition), ElementsAre("1|Rossi", "2|Rossi", "3|null"));
    EliminaUltimaQueryAffiancata(definition);
    EXPECT_THAT(answerTo(definition), ElementsAre("1|Rossi", "3|null"));
    EliminaUltimaQueryAffiancata(definition);
    // Taking away both added parts must restore the definition row for row, lock included.
    EXPECT_EQ(definition, single);
}

TEST_F(QueryEngine, ListingFieldsKeepsThoseInUseWhole)
{
    // Far longer than an ordinary condition, to show that a pass through the listing does not cut
    // it.
    const QString longCondition(600, u'x');
    const Definition tail = {{"SOCI = A", RightJoin}, {"A.ID", Link, "SOCIO"}, {"A.NOME", Hidden}};
    Definition definition =
        Definition{{"ID", StoredShown}, {"VIA", Hidden, longCondition}, {"DATA", Hidden}} + tail;
    for (const auto& [letter, table] : {std::pair{"", "VENDITE"}, {"A", "SOCI"}}) {
        TableChoice choice = listingOf(definition, letter, engine.fieldsOf(table));
        // A listing that nobody has changed must be a round trip without effect.
        EXPECT_EQ(withListing(definition, choice), definition);
        // Fields in use are left alone. DATA and A.NOME, hidden and without a condition, are
        // unlisted and vanish, while A.ID is listed and gains a Hidden row beside its Link row.
        // The second pass starts from the result of the first.
        for (FieldChoice& field : choice.fields) {
            if (field.Selezione != Listing::InUse)
                field.Selezione = field.NomeCampo == "A.ID" ? Listing::Listed : Listing::Unlisted;
        }
        definition = withListing(definition, choice);
    }
    EXPECT_EQ(definition,
              (Definition{
                  {"ID", StoredShown}, {"VIA", Hidden, longCondition}, tail[0], tail[1], {"A.ID", Hidden}}));
}

TEST_F(QueryEngine, AppendsAndComparesAnswerFiles)
{
    const QString folder = installation.folder("risposte");
    // CreaRisposteMultiple supplies the file name for each new answer, and the table is returned
    // open.
    const auto addAnswer = [&](db::FieldType type, int size, const char* value) {
        auto table = std::make_unique<db::TableFile>(folder, CreaRisposteMultiple(folder));
        table->createTable({{"A", type, size}});
        table->open();
        table->appendRow({{"A", value}});
        return table;
    };
    const auto first = addAnswer(db::FieldType::Text, 5, "uno");
    const auto second = addAnswer(db::FieldType::Text, 9, "due");
    const auto third = addAnswer(db::FieldType::Integer, 0, "3");
    // Text fields of 5 and 9 characters can be appended to one another; the Integer field of the
    // third file makes the set incompatible.
    EXPECT_TRUE(AppendiTabelleCompatibili(2, folder));
    EXPECT_FALSE(AppendiTabelleCompatibili(3, folder));

    db::TableFile all(folder, "TUTTE.DB");
    AppendiTabelle(2, all, folder);
    all.first();
    EXPECT_THAT(linesOf(all), ElementsAre("uno", "due"));

    // The differing lengths of the first two raise a question, and Cancel makes the comparison
    // false. Comparing with the joined table raises none, hence the single message below.
    user.willAnswer(ui::Answer::Cancel);
    EXPECT_FALSE(ConfrontaTracciati(*first, *second));
    EXPECT_TRUE(ConfrontaTracciati(*first, all));
    EXPECT_THAT(user.read(), ElementsAre(HasText("il campo: A compare con lunghezze differenti")));
}

using SampleQueries = SampleCompanyTest;

TEST_F(SampleQueries, EveryTableOpensAndRuns)
{
    db::Transaction transaction(otherWorkstation());
    for (const QString& table : db::catalogue::tables(transaction)) {
        // The definition is built from the table's own fields. The first operator message is
        // printed on failure, because the engine reports there why a statement did not run.
        const TIBFQuerForm engine(transaction, table);
        AnswerSet answer(transaction);
        ASSERT_TRUE(engine.EseguiInterrogazione(RiempiTabIntTmp(engine.fieldsOf(table)), answer))
            << user.read().value(0);
        EXPECT_EQ(answer.rowCount(), scalar("select count(*) from \"" + table + '"').integer()) << table;
    }
}

} // namespace
} // namespace torvi::test
