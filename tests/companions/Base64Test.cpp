/*
 * Runs base64.exe as a separate process and checks its output file, its exit code and its error
 * text. An unreadable input gives 1 and a wrong number of arguments gives 2.
 */
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "support/Printers.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QTemporaryDir>

namespace torvi::test {
namespace {

process::Outcome encode(const QStringList& arguments)
{
    return process::run({QCoreApplication::applicationDirPath() + "/BlueNext/base64.exe", arguments});
}

TEST(Base64, WritesAFileOnOneLine)
{
    const QTemporaryDir folder;
    QByteArray content;
    // Covers each byte value, zero and line ends included. The 3000 bytes become 4000 characters,
    // far beyond the usual wrapping width, and must stay on one line closed by a single CR LF.
    for (int i = 0; i < 3000; ++i)
        content += static_cast<char>(i % 256);
    // The space in both names shows that a path reaches the program as one argument.
    files::writeAtomically(folder.filePath("a b.zip"), content);

    EXPECT_TRUE(encode({folder.filePath("a b.zip"), folder.filePath("a b.txt")}).succeeded());
    EXPECT_EQ(files::read(folder.filePath("a b.txt")), content.toBase64() + "\r\n");
}

TEST(Base64, FailsWithoutWritingWhenItCannotRead)
{
    const QTemporaryDir folder;
    const QString text = folder.filePath("a.txt");
    const process::Outcome missing = encode({folder.filePath("nessuno.zip"), text});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_THAT(QString(missing.errors), HasText("nessuno.zip"));
    EXPECT_FALSE(TFile::Exists(text));

    // None, one and three arguments, the counts around the two that are required.
    for (const QStringList& arguments : {QStringList(), QStringList{text}, QStringList{text, text, text}}) {
        const process::Outcome misused = encode(arguments);
        EXPECT_EQ(misused.exitCode, 2) << arguments.join(u' ').toStdString();
        EXPECT_THAT(QString(misused.errors), HasText("usage: base64.exe FILE TEXT"));
    }
}

} // namespace
} // namespace torvi::test
