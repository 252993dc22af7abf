#include "session/print/PrintRequest.h"
#include "session/search/ExternalSearch.h"
#include "support/Printers.h"

namespace torvi::test {
namespace {

TEST(Requests, ThatCannotBeReadSafelyAreRefused)
{
    const QByteArray cases[] = {"<QZVForm>",
                                QByteArray("<a>").repeated(100'000) + QByteArray("</a>").repeated(100'000)};
    for (const QByteArray& xml : cases) {
        SCOPED_TRACE(xml.left(60).toStdString());
        EXPECT_EQ(errorOf([&] { readSearchRequest(xml); }), "Richiesta di ricerca non valida");
        for (const char* declaration : {"", "<?xml version='1.0'?>"})
            EXPECT_EQ(errorOf([&] { PrintRequest::read(declaration + xml); }),
                      "Richiesta di stampa non valida");
    }
}

} // namespace
} // namespace torvi::test
