#include "CuttingRoom.h"
#include "automation/mapping/AcqFileArrivo.h"
#include "automation/mapping/CopiaFileMappa.h"
#include "automation/mapping/MappaAuto.h"
#include "automation/mapping/MappaFileDxfElab.h"

#include <QRegularExpression>

namespace torvi::test {
namespace {

class MappingEngine : public CuttingRoom {
protected:
    void map(const ArticleReference& combination, const QString& file, const QString& folder)
    {
        sql("insert into QJ_MAPPA_DXF (ID, ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, NOME_FILE, DATAORA_FILE, "
            "DIRECTORY) values (next value for QJ_MAPPA_DXF_ID, :article, :model, :alternative, :name, "
            ":modified, :folder)",
            {{"article", combination.Articolo},
             {"model", db::nullIfEmpty(combination.Modello)},
             {"alternative", db::nullIfEmpty(combination.ArticoloAlternativo)},
             {"name", file},
             {"modified", march},
             {"folder", folder}});
    }

    QStringList mappings()
    {
        return rows("select ARTICOLO, MODELLO, ARTICOLOALTERNATIVO, NOME_FILE, DATAORA_FILE, DIRECTORY "
                    "from QJ_MAPPA_DXF order by ID");
    }

    /// Acquires the incoming drawings, handing each to the work.
    void acquire(const std::function<void(TAcqFileArrivo&, const IncomingDrawing&)>& work)
    {
        TAcqFileArrivo engine(module(), path("drawings"));
        engine.Verifica();
        EXPECT_TRUE(engine.Esegui([&](const IncomingDrawing& drawing) {
            work(engine, drawing);
            return true;
        }));
    }

    static QString stamp(const QDateTime& moment) { return db::Value(moment).text(); }
};

TEST_F(MappingEngine, ACopyOverwritesKeepsTheTimeAndCountsOnlyItsOwnRun)
{
    map({"A"}, "A1.dxf", path("drawings"));
    map({"B"}, "gone.dxf", path("drawings"));
    writeDated("drawings/A1.dxf", march, "mapped");
    installation.write("out/a1.dxf", "stale");
    TCopiaFileMappa copy(module().GetDatabase(), path("out"));
    for (int run = 0; run < 2; ++run) {
        copy.Prepara();
        copy.Esegui();
    }
    EXPECT_EQ(QList({copy.NumeroTrovati, copy.NumeroCopiati}), QList({1, 1}));
    EXPECT_THAT(copy.ElencoNonTrovati, ElementsAre(path("drawings/gone.dxf")));
    EXPECT_THAT(copy.ElencoNonCopiati, IsEmpty());
    EXPECT_EQ(contentOf("out/a1.dxf"), "mapped");
    EXPECT_EQ(QFileInfo(path("out/a1.dxf")).lastModified(), march);
}

} // namespace
} // namespace torvi::test
