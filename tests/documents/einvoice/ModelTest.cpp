/*
 * Checks the invoice model and its text helpers without a database: how a document numbers its
 * lines and collects references, how codes map to enum numbers and back, whether the constant
 * lists are consistent, and how texts are split and tags replaced. The tests share no fixture or
 * state.
 */
#include "documents/einvoice/Texts.h"
#include "documents/einvoice/model/CodeLists.h"
#include "documents/einvoice/model/FTElettroniche.h"
#include "support/Printers.h"

#include <algorithm>
#include <set>

namespace torvi::test {
namespace {

TEST(InvoiceModel, NumbersItsLinesAndFilesTheirReferences)
{
    const QDate fifth(2024, 3, 5), sixth(2024, 3, 6);
    TFTE_Documento document;
    // ImpostaRighe has to discard this row together with its reference.
    document.AggiungiRiga({.NumeroDDT = "12", .DataDDT = fifth});
    document.ImpostaRighe({
        {.NumeroDDT = "12", .DataDDT = fifth, .NumeroOrdine = "7", .DataOrdine = fifth, .CodiceCIG = "A"},
        {.NumeroLinea = 10, .NumeroDDT = "12", .DataDDT = sixth},
        {.NumeroDDT = "12", .DataDDT = fifth, .NumeroOrdine = "7", .DataOrdine = fifth, .CodiceCIG = "B"},
        {.NumeroDDT = "13", .DataOrdine = sixth},
    });

    EXPECT_EQ(document.RigaN(3).NumeroLinea, 4);
    ASSERT_EQ(document.RifDDT.size(), 2u);
    EXPECT_THAT(document.RifDDT[0].NumeriLinea, ElementsAre(1, 3));
    EXPECT_THAT(document.RifDDT[1].NumeriLinea, ElementsAre(10));
    ASSERT_EQ(document.RifOrdini.size(), 1u);
    EXPECT_EQ(document.RifOrdini[0].CodiceCIG, "A");
}

TEST(InvoiceModel, CodesKeepTheirNumbers)
{
    const auto number = [](auto value) { return static_cast<int>(value); };
    // Decoding respects case: n2.1 gives 0, just as an empty code does.
    for (auto [code, nature] : {std::pair{"N2.1", 8}, {"N3.5", 14}, {"N6.9", 24}, {"n2.1", 0}, {"", 0}})
        EXPECT_EQ(number(DecodificaNatura(code)), nature) << code;
    for (auto [code, regime] : {std::pair{"RF03", 0}, {"RF04", 3}, {"RF19", 18}})
        EXPECT_EQ(number(DecodificaRegimeFiscale(code)), regime) << code;
    // As a mark TD04 gives the same number as F. The numbers do not follow the codes either: TD20
    // is 10, TD16 is 11.
    for (auto [mark, kind] :
         {std::pair{"N", 4}, {"TD04", 1}, {"F", 1}, {"TD20", 10}, {"TD16", 11}, {"TD27", 21}})
        EXPECT_EQ(number(fte::kindOfDocumentType(mark)), kind) << mark;
    EXPECT_EQ(CodificaCausalePagamento(fte::WithholdingReason::V1), "V1");
    EXPECT_EQ(CodificaTipoCassa(fte::PensionFund::TC22), "TC22");
    EXPECT_EQ(CodificaNatura(fte::VatNature::None), "");
    // 25 is one past N6.9; a value outside the list must encode to an empty text.
    EXPECT_EQ(CodificaNatura(static_cast<fte::VatNature>(25)), "");
}

TEST(InvoiceModel, ListsAreFull)
{
    // Holding QString makes the set compare contents. With const char* it would compare addresses
    // and could miss a duplicate.
    const std::set<QString> countries(PaesiFTE.begin(), PaesiFTE.end());
    EXPECT_EQ(countries.size(), PaesiFTE.size());
    EXPECT_STREQ(ValuteFTE.back(), "ZWL");
    for (const char* member : PaesiUE)
        EXPECT_TRUE(countries.contains(member)) << member;
    EXPECT_TRUE(
        std::ranges::is_sorted(ValuteFTE, [](const char* a, const char* b) { return qstrcmp(a, b) < 0; }));
    EXPECT_EQ(std::set<QString>(ValuteFTE.begin(), ValuteFTE.end()).size(), ValuteFTE.size());
    for (const TFTE_EntitaXML& entity : EntitaXMLNumero)
        EXPECT_EQ(QByteArray(entity.Nome).toInt(), entity.Codice) << entity.Nome;
    EXPECT_STREQ(EntitaXMLNome.back().Nome, "asymp");
    EXPECT_EQ(EntitaXMLNumero.back().Codice, 254);
    // EL, the prefix of Greek VAT numbers, counts as a member, and lower case is not accepted.
    for (auto [code, member] :
         {std::pair{"EL", true}, {"HU", true}, {"GB", false}, {"it", false}, {"", false}})
        EXPECT_EQ(PaeseUE(code), member) << code;
}

TEST(InvoiceTexts, BreakBeforeWordsAndAtEveryLineBreak)
{
    EXPECT_THAT(fte::DividiTesto("", 10), IsEmpty());
    // A carriage return with line feed is one break, so the second pair yields the empty piece.
    // The last line has 14 characters and breaks before "pelle", where the space is dropped.
    EXPECT_THAT(fte::DividiTesto("uno\ndue\rtre\r\n\r\nborsa in pelle", 10),
                ElementsAre("uno", "due", "tre", "", "borsa in", "pelle"));
    // 42004 characters are cut at 5000. Putting back the spaces lost at the breaks must restore
    // the text, so no word is lost or split.
    const QString endless = QString("parola ").repeated(6000) + "fine";
    EXPECT_EQ(fte::DividiTesto(endless, 5000).join(u' '), endless);
}

TEST(InvoiceTexts, RefuseATagThatIsLeft)
{
    EXPECT_EQ(fte::InterpretaTagInvioDoc("Fattura <NUMERODOC> del <DATADOC>", "05/03/2024", "7"),
              "Fattura 7 del 05/03/2024");
    // NUMERO is not among the tags that get replaced, so its brackets remain and the text is
    // refused.
    EXPECT_EQ(errorOf([] { fte::InterpretaTagInvioDoc("Fattura <NUMERO>", "", "7"); }),
              "Rilevata presenza di caratteri non validi (\"<\", \">\")");
}

} // namespace
} // namespace torvi::test
