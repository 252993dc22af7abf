/*
 * Checks how a received work-order file is decoded, normalised, written back and read into
 * records. Decoding notes whether the text was UTF-8, so that it can be encoded the same way
 * again, and normalising leaves one record per line for the reader. The files are built with the
 * helpers of OrderFiles.h, whose sizes and quantities both start at field 15.
 */
#include "workorders/import/WorkOrderFile.h"

#include "OrderFiles.h"
#include "support/Printers.h"

namespace torvi::test {
namespace {

using namespace records;

TEST(WorkOrderFile, NormalisesQuotesAndLineEnds)
{
    // Outside quotes each kind of line end becomes CRLF, and a missing last one is added, except
    // to empty text. Inside quotes line ends become spaces, and the quotes themselves go.
    for (auto [received, normalised] : {std::pair{"a\nb\rc\r\nd", "a\r\nb\r\nc\r\nd\r\n"},
                                        {"a;\"b\r\nc\nd\re\";f\n", "a;b c d e;f\r\n"},
                                        {"\"a;b\";\"\"\r\n\r\n", "a;b;\r\n\r\n"},
                                        {"\"a\n\nb\r\rc\r\n\nd\n\"", "a b  c d \r\n"},
                                        {"", ""}})
        EXPECT_EQ(NormalizzaFile(received), normalised) << received;
}

TEST(WorkOrderFile, ReadsBackAsItIsWrittenBackInItsOwnEncoding)
{
    // The literals are split before the a because it is a hex digit and would be taken into the
    // escape.
    for (const QByteArray& received : {QByteArray("a;Citt\xE0\r\n"),
                                       QByteArray("\xEF\xBB\xBF"
                                                  "a;Citt\xC3\xA0\r\n"),
                                       QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                                                  "a\r\n")}) {
        const ReceivedText text = decodeWorkOrderFile(received);
        EXPECT_EQ(encodeAsReceived(text.text, text.isUtf8), received) << received.toStdString();
    }
    // In Windows-1252 a text may begin with what reads as the UTF-8 mark, and then it stays as it came.
    const QByteArray ambiguous = "\"\xEF\xBB\xBF\r\n;0;Citt\xE0\"\r\n";
    // Normalising drops the opening quote, which would leave the three mark bytes at the start, so
    // the received bytes are kept instead.
    const QString normalised = NormalizzaFile(decodeWorkOrderFile(ambiguous).text);
    EXPECT_EQ(writtenBack(ambiguous, normalised, false), ambiguous);
    EXPECT_EQ(writtenBack("a\r", "a\r\n", false), "a\r\n");
}

TEST(WorkOrderFile, TakesAnArticlesNameFromTheMiddleOfItsDescription)
{
    // With a single slash the first part is the name, and with none the whole text, cut at 50
    // characters.
    for (auto [written, name] : {std::pair<QString, QString>{"CODICE/ BORSA GRANDE /NERO", "BORSA GRANDE"},
                                 {"A/B", "A"},
                                 {"L'UNICA", "L´UNICA"},
                                 {QString(60, u'x'), QString(50, u'x')}})
        EXPECT_EQ(readWorkOrderFile(header + article("A", "38", written)).lastArticle.description, name);
}

TEST(WorkOrderFile, PairsEachQuantityWithTheLabelOfItsOwnField)
{
    // Labels sit in fields 15, 17 and 19 and are stored times ten: 7 gives 70 and 36½ gives 365.
    const ArticleRecord earlier = readWorkOrderFile(header + article(" A ", " 7 ;;36½;;37")).lastArticle;
    // This file has no article of its own, so the work order takes the earlier one. The first two
    // records yield no entry, yet the first still supplies the customer's order number.
    const WorkOrderFile file = readWorkOrderFile(header + record("4", {{3, "first"}}, "skipped") +
                                                     record("9", {}) + workOrder("1", "1;;2; ;3"),
                                                 earlier);

    EXPECT_EQ(file.order, (CustomerOrder{"first", QDate(2026, 3, 2)}));
    ASSERT_EQ(file.records.size(), 1u);
    const auto& read = std::get<WorkOrderRecord>(file.records[0]);
    EXPECT_EQ(read.article.code, "A");
    using testing::FieldsAre;
    EXPECT_THAT(read.quantities, ElementsAre(FieldsAre("70", 1), FieldsAre("365", 2), FieldsAre("370", 3)));
}

} // namespace
} // namespace torvi::test
