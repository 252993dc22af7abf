#include "Scene.h"

namespace torvi::test {
namespace {

/// Single runs that move files, all for article BC300.1. Each must end with the message that OUTCOME names.
class Folders : public Scene {
protected:
    void expectOutcomeOf(const QWidget* window, const QString& button)
    {
        EXPECT_THAT(run(window, button), testing::Contains(HasText(qEnvironmentVariable("OUTCOME"))))
            << textOf(window, "MemoRiepilogo");
    }

    QWidget* conversionOfOrder()
    {
        QWidget* window = open("ShowConversioneDxfFormX");
        scan(window, "%TAGLIO0103");
        return child(window, "ConversioneDxfSingolaFrame");
    }
};

TEST_F(Folders, Acquisition)
{
    expectOutcomeOf(open("ShowAcqFileArtOrdFormX"), "ButtonElabora");
}

TEST_F(Folders, Arrival)
{
    expectOutcomeOf(open("ShowMappaFileDxfFormX"), "ButtonAcquisisci");
}

TEST_F(Folders, Conversion)
{
    expectOutcomeOf(conversionOfOrder(), "ButtonElaboraSHC");
}

TEST_F(Folders, Layouts)
{
    expectOutcomeOf(conversionOfOrder(), "ButtonElaboraLAY");
}

} // namespace
} // namespace torvi::test
