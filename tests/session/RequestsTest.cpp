/*
 * Checks the XML that carries search and print requests: malformed input is refused with one fixed
 * message for each kind, and a print request keeps its texts through writing and reading, whether
 * written as an element or as a document.
 */
#include "session/print/PrintRequest.h"
#include "session/search/ExternalSearch.h"
#include "support/Printers.h"

namespace torvi::test {
namespace {

TEST(Requests, ThatCannotBeReadSafelyAreRefused)
{
    // The first lacks its end tag. The second is balanced but nested 100,000 deep, where a reader
    // that calls itself for each level could exhaust the stack.
    const QByteArray cases[] = {"<QZVForm>",
                                QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)};
    for (const QByteArray& xml : cases) {
        // The label is cut short because the second case is 700,000 bytes long.
        SCOPED_TRACE(xml.left(60).toStdString());
        EXPECT_EQ(errorOf([&] { readSearchRequest(xml); }), "Richiesta di ricerca non valida");
        for (const char* declaration : {"", "<?xml version='1.0'?>"})
            EXPECT_EQ(errorOf([&] { PrintRequest::read(declaration + xml); }),
                      "Richiesta di stampa non valida");
    }
}

TEST(Requests, APrintRequestHoldsItsTextsAsTheyAreTyped)
{
    // The SQL holds markup that, left unescaped, would close its element early and ask for direct
    // editing.
    const PrintRequest request{
        .SQLStampa = "SELECT * FROM PELLI WHERE ARRIVO >= '02.03.2024' AND ARRIVO < '11.03.2024' AND NOME <> "
                     "'</SQLStampa><EditaReportDiretto>1</EditaReportDiretto>&'",
        .NomeReport = "/bin/report/StQZVGrid_1.LST",
        .TitoloStampa = "Stampa PELLI"};
    EXPECT_EQ(
        request.asElement(),
        "<QZVForm><SQLStampa>SELECT * FROM PELLI WHERE ARRIVO &gt;= '02.03.2024' AND ARRIVO &lt; '11.03.2024' "
        "AND NOME &lt;&gt; '&lt;/SQLStampa&gt;&lt;EditaReportDiretto&gt;1&lt;/EditaReportDiretto&gt;&amp;'"
        "</SQLStampa><NomeReport>/bin/report/StQZVGrid_1.LST</NomeReport><TitoloStampa>Stampa PELLI"
        "</TitoloStampa><AnteprimaDiretta>1</AnteprimaDiretta></QZVForm>");

    PrintRequest edited = request;
    // An XML parser turns \r\n and a lone \r into \n, so these come back unchanged only if the
    // carriage returns are written as character references.
    edited.SQLStampa = "SELECT * FROM PELLI\r\nWHERE NOTE = 'prima\r\nseconda\rterza'";
    edited.NomeReport = "/lavoro/€ Łódź/StQZVGrid_1.LST";
    // A control character that the code page lacks, though it is below 256.
    edited.TitoloStampa =
        PrintRequest::read("<QZVForm><TitoloStampa>Q &#148;</TitoloStampa></QZVForm>").TitoloStampa;
    // Replaces the direct preview, whose element must then be absent.
    edited.edit = true;
    for (const QByteArray& xml : {edited.asElement(), edited.asDocument()}) {
        const PrintRequest read = PrintRequest::read(xml);
        EXPECT_EQ(read.SQLStampa, edited.SQLStampa);
        EXPECT_EQ(read.NomeReport, edited.NomeReport);
        // 148 is hexadecimal 94 and stays that code point; it does not become the quotation mark
        // which Windows-1252 has at that byte.
        EXPECT_EQ(read.TitoloStampa, u"Q \u0094");
        EXPECT_TRUE(read.edit);
        EXPECT_FALSE(xml.contains("AnteprimaDiretta"));
    }
}

} // namespace
} // namespace torvi::test
