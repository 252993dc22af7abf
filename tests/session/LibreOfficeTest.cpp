/*
 * Checks the spreadsheet conversion and the naming of columns by letters. One case runs a real
 * conversion and reads the sheet back; another takes a single converter through its faults,
 * supplying one missing thing at a time so that the next fault comes to the front.
 */
#include "platform/files/Files.h"
#include "session/office/LibreOfficeUtils.h"
#include "support/CompanyTest.h"
#include "support/Tables.h"

namespace torvi::test {
namespace {

using LibreOffice = CompanyTest;

TEST_F(LibreOffice, NamesColumns)
{
    // The letters count in base 26 without a zero digit: 28 is 1*26+2, so AB; 52 is 1*26+26, so
    // AZ; 703 is 676+26+1, so AAA.
    for (auto [number, letters] :
         {std::pair{0, ""}, {1, "A"}, {26, "Z"}, {28, "AB"}, {52, "AZ"}, {703, "AAA"}})
        EXPECT_EQ(LettereColonna(number), letters);
}

TEST_F(LibreOffice, ConvertsItalianTextAndTouchesNoOtherFile)
{
    // LibreOffice names its output after the input, so dati.csv converted straight into this
    // folder would overwrite this file.
    const QString namesake = installation.write("uscita dell'anno/dati.xlsx", "mine");
    TSofficeConvertTo converter;
    converter.Formato = SheetFormat::Xlsx;
    converter.FileInput = installation.write("dati.csv", "\"007\";1,5;\"più €\"\r\n");
    converter.FileOutput = installation.path("uscita dell'anno/foglio.csv");
    converter.Converti();

    // The extension follows Formato and not FileOutput, which asked for .csv. The quoted 007 stays
    // text, while 1,5 is read with a decimal comma.
    EXPECT_THAT(readTable(installation.path("uscita dell'anno/foglio.xlsx")),
                ElementsAre("'007'|1.5|'più €'"));
    EXPECT_EQ(files::read(namesake), "mine");
}

TEST_F(LibreOffice, ReportsEachFaultInTurn)
{
    TSofficeConvertTo converter;
    const auto fault = [&] { return errorOf([&] { converter.Converti(); }); };
    converter.CartellaProgramma.clear();
    // Missing from the start, yet reported only after the folder and both files are in order.
    converter.DelimitatoreTesto = 0;
    EXPECT_EQ(fault(), "Directory bin LibreOffice non specificata");
    converter.CartellaProgramma = "office";
    EXPECT_EQ(fault(), "Directory bin LibreOffice \"office\" non trovata");
    installation.folder("office");
    EXPECT_EQ(fault(), "File Input non specificato");
    converter.FileInput = "a.csv";
    EXPECT_EQ(fault(), "File Input \"a.csv\" non trovato");
    installation.write("a.csv");
    EXPECT_EQ(fault(), "File Output non specificato");
    converter.FileOutput = installation.write("a.xls", "old");
    EXPECT_EQ(fault(), "Text Delimiter non specificato");
    converter.DelimitatoreTesto = '"';
    EXPECT_EQ(fault(), "CreateProcess Error");
    installation.script("office/soffice", "echo 'Error: no export filter' >&2");
    EXPECT_EQ(fault(), "Error: no export filter");

    // The old file must not pass for the result.
    installation.script("office/soffice", "echo 'Warning: failed to launch javaldx' >&2");
    EXPECT_THAT(fault(), HasText("LibreOffice non ha prodotto il file"));
    EXPECT_EQ(files::read(converter.FileOutput), "old");
}

} // namespace
} // namespace torvi::test
