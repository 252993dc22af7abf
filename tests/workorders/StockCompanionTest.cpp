#include "workorders/StockCompanion.h"
#include "WorkOrdersTest.h"
#include "platform/files/Files.h"

#include <QFile>

namespace torvi::test {
namespace {

// The library stays loaded once found, so each test puts in place what it needs before the first call.
class StockCompanion : public WorkOrdersTest {
protected:
    /// What the operator is shown by a load of the incoming note and an unload of the outgoing one.
    QStringList loadAndUnload(int documentId = 999)
    {
        CaricaMag(session(), documentId);
        ScaricoMag(session(), documentId);
        return user.read();
    }
};

TEST_F(StockCompanion, ShowsAMissingLibraryOrFunctionAndGoesOn)
{
    TFile::Delete("libTorviElab.so");
    EXPECT_THAT(loadAndUnload(),
                ElementsAre("Non trovato il file TorviElab.dll", "Non trovato il file TorviElab.dll"));

    QFile::link("libMirtul.so", "libTorviElab.so");
    EXPECT_THAT(loadAndUnload(),
                ElementsAre("Non trovata funzione AnteCaricaArticoliDDTF nel file TorviElab.dll",
                            "Non trovata funzione AnteScaricaArticoliDDTC nel file TorviElab.dll"));
}

TEST_F(StockCompanion, ShowsWhatTheLibraryRaisesAndGoesOn)
{
    EXPECT_THAT(
        loadAndUnload(),
        ElementsAre(
            "Errore nell'accesso alla DLL esterna per il carico di magazzino\r\rDocumento non trovato",
            "Errore nell'accesso alla DLL esterna per lo scarico di magazzino\r\rDocumento non trovato"));
}

} // namespace
} // namespace torvi::test
