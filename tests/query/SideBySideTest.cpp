/*
 * Adds and removes the parts of a side-by-side query and compares the whole definition after a
 * step. A part is a copy of the fields under a header with the union mark, and it goes in before
 * the row of the successive query.
 */
#include "query/definition/SideBySide.h"
#include "QueryTest.h"

namespace torvi::test {
namespace {

using namespace query;
using enum RowKind;

const DefinitionRow lock{lockedQuery, Lock};
const DefinitionRow successive{successiveQuery, Chain, "3"};

TEST(SideBySide, RemovingOneOfSeveralPartsLeavesTheOthersWhole)
{
    Definition definition = {{"ID"}, {"SOCIO", Hidden}, lock, successive};
    ASSERT_TRUE(AggiungiUnioneQuery(definition, "VENDITE"));
    ASSERT_TRUE(AggiungiUnioneQuery(definition, "VENDITE"));
    const Definition part = {
        {"VENDITE", LeftJoin, unionMark}, {"ID"}, {"SOCIO", Hidden}, {lockedQuery, Lock, unionMark}};
    // While parts exist, the first part's shown fields carry FirstPartShown; the copies keep the
    // plain Shown.
    const Definition firstPart = {{"ID", FirstPartShown}, {"SOCIO", Hidden}, lock};
    EXPECT_EQ(definition, firstPart + part + part + Definition{successive});

    EliminaUltimaQueryAffiancata(definition);
    EXPECT_TRUE(isSideBySide(definition));
    EXPECT_EQ(definition, firstPart + part + Definition{successive});
    // The first part counts too, so one added part makes two.
    EXPECT_EQ(partsOf(definition).size(), 2);

    EliminaUltimaQueryAffiancata(definition);
    EXPECT_FALSE(isSideBySide(definition));
    // With the last added part gone, FirstPartShown turns back into Shown.
    EXPECT_EQ(definition, (Definition{{"ID"}, {"SOCIO", Hidden}, lock, successive}));
}

TEST(SideBySide, SomeClosingConditionsKeepTheFirstPartApartWithoutParts)
{
    for (const auto& [condition, keptApart] : {std::pair{"", false},
                                               {"AAAAAB", false},
                                               {"UNION", false},
                                               {"AFFIANCA CON BUCHI", true},
                                               {"AFFIANCA SENZA BUCHI", true},
                                               {"APPENDI", true}}) {
        // A part is added and removed again, so only the lock's condition decides whether the
        // first part stays marked. The three that keep it marked are given in full; a key such as
        // AAAAAB has no such effect.
        Definition definition = {{"ID"}, {lockedQuery, Lock, condition}};
        ASSERT_TRUE(AggiungiUnioneQuery(definition, "VENDITE"));
        EliminaUltimaQueryAffiancata(definition);
        EXPECT_EQ(definition.first().Mostra, keptApart ? FirstPartShown : Shown) << condition;
        EXPECT_EQ(definition.size(), 2) << condition;
    }
}

TEST(SideBySide, AQueryThatShowsNothingGetsNoPart)
{
    Definition definition = {{"ID", Hidden}, lock};
    EXPECT_FALSE(AggiungiUnioneQuery(definition, "VENDITE"));
    // The refusal must leave the definition exactly as it was.
    EXPECT_EQ(definition, (Definition{{"ID", Hidden}, lock}));
}

} // namespace
} // namespace torvi::test
