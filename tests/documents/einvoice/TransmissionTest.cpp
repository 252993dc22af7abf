/*
 * Runs the sending of electronic invoices from end to end against shell scripts that play the
 * external programs. The fixture puts one invoice in a month's folder and scripts a reply for each
 * service, and a test replaces one reply to steer the outcome. State passes through files:
 * `arguments` holds the latest program call, `booked` counts the names given out, and the .tmp and
 * .inv folders beside the month's folder hold the working files and the zips sent. The expected
 * names, such as IT012_2.zip, depend on that count, so it has to restart before each send that is
 * checked.
 */
#include "documents/einvoice/transmission/Transmission.h"

#include "documents/einvoice/Archive.h"
#include "documents/einvoice/transmission/BlueNextSender.h"
#include "platform/files/Files.h"
#include "platform/process/Program.h"
#include "support/CompanyTest.h"

#include <QCoreApplication>
#include <QFile>

namespace torvi::test {
namespace {

constexpr char interop[] = "BlueNext/BN.B2B.Library.Servizi.Pres_B2BInterop.exe";
// The shell kills itself, so the program ends by a signal instead of an exit code and leaves no
// reply behind.
constexpr char crash[] = "kill -KILL $$";
// 300,000 bytes are more than a Linux pipe holds by default (65,536), so a caller that waited for
// the program to end without reading its output would hang.
constexpr char flood[] = "head -c 300000 /dev/zero";
// Quotes of both kinds, a space and the start of a shell substitution: this arrives intact only if
// it is passed as a single argument that no shell reads again.
const QString password = "pa\"ss 'w $(x)";

// printf gets the JSON as the argument of %s, so backslashes and percent signs in it stay as they
// are. The single quotes keep the shell out, and a reply that needs a value from the shell has to
// close them first, as the booking reply does around $(wc -l <booked).
QByteArray reply(const QByteArray& json)
{
    return "printf %s '" + json + "' >\"$out\"";
}

class Transmission : public CompanyTest {
protected:
    Transmission()
    {
        for (auto [name, value] : {std::pair{"FTE_NomeUtente", "mario"},
                                   {"FTE_Mail", "m@esempio.it"},
                                   {"FTE_AbilitaSoloInvio", "1"}})
            setSetting(name, value, 1);
        setSetting("FTE_NazioneCedente", "IT");
        setSetting("FTE_PICedente", "012");
        fte::storeIntermediaryPassword(session(), password);
        month =
            fte::ComponiPercorsoFTE(session(), installation.folder("fatture d'uscita"), QDate(2024, 3, 5));
        files::writeAtomically(month + "/a.xml", "<a/>");
        // A send runs the base64 program built beside the tests, until a test puts a script in its
        // place.
        QFile::link(QCoreApplication::applicationDirPath() + "/BlueNext/base64.exe",
                    installation.folder("BlueNext") + "base64.exe");
        scriptBlueNext();
    }

    /// Both programs accept everything, except that for the service they run the given commands.
    void scriptBlueNext(const QByteArray& service = "none", const QByteArray& commands = ":")
    {
        // A shell takes the first pattern of a case that matches, so the given service, written
        // first, overrides its usual reply; the default "none" matches no service. Each run
        // overwrites `arguments`, so only the latest call can be read back. Booking adds a line to
        // `booked` and replies with the number of lines, which gives IT012_1, then IT012_2.
        const QByteArray services = "printf '%s\\n' \"$@\" >arguments\n" + QByteArray(flood) +
                                    "\ncase $service in\n" + service + ") " + commands +
                                    ";;\n"
                                    "ValidateFile) " +
                                    reply(R"({"Success":true,"Data":{"Result":true,"Errors":[]}})") +
                                    ";;\n"
                                    "BookFileName) echo >>booked; " +
                                    reply(R"({"success":true,"Data":"IT012_'$(wc -l <booked)'"})") +
                                    ";;\n"
                                    "*) " +
                                    reply(R"({"success":true,"Data":{"ArchiveId":"A1"}})") + ";;\nesac";
        // ${1#?} drops the backslash that starts each argument of this program, so \SendFile
        // becomes SendFile. The client program gets Name=value arguments, so there the name is cut
        // off instead.
        installation.script(interop, "service=${1#?} out=${3#?}\n" + services);
        installation.script("BlueNext/BlueNextClient.exe",
                            "service=${2#Servizio=} out=${4#Output=}\n" + services);
        // Numbering restarts at 1: sending one file then books IT012_1 for the invoice and IT012_2
        // for its zip, the names that the tests use in their paths.
        TFile::Delete("booked");
    }

    fte::Receipt send() { return fte::InviaFTEBlueNext(session(), month, "a.xml"); }
    QStringList sent() const { return TDirectory::GetFiles(month + ".inv"); }
    QString work(const QString& name) const { return month + ".tmp/" + name; }
    static QStringList arguments()
    {
        // The text ends with a newline, whose empty last part is dropped here. An empty argument
        // would be dropped as well.
        return QString(files::read("arguments")).split(u'\n', Qt::SkipEmptyParts);
    }

    // Has no final slash, so that adding ".tmp" or ".inv" names a folder beside it and not one
    // inside it.
    QString month;
};

TEST_F(Transmission, SendsAZipThroughTheInteropProgram)
{
    const fte::Receipt receipt = send();

    EXPECT_EQ(QStringList({receipt.bookedName, receipt.zipName, receipt.archiveId}).join(u' '),
              "IT012_1 IT012_2.zip A1");
    EXPECT_THAT(month, HasText("uscita/2024/03"));
    // SendFile is the last service of a successful send, so these are its arguments.
    EXPECT_THAT(arguments(), ElementsAre("\\SendFile", "\\" + work("SendFileInIT012_2.json"),
                                         "\\" + work("SendFileOutIT012_2.json"), "\\mario", "\\" + password));
    EXPECT_EQ(files::read(work("ValidateIna.json")),
              "{\"FullFileName\":\"" + month.toLatin1() + "/a.xml\"}\r\n");
    EXPECT_EQ(files::read(work("BookZIPIna.json")), "{\"CountryCode\":\"IT\",\"TaxId\":\"012\"}\r\n");
    const QByteArray zip = files::read(month + ".inv/IT012_2.zip");
    // The zip is read from .inv, so this also proves that the archived copy has the same bytes as
    // the one sent.
    EXPECT_EQ(files::read(work("SendFileInIT012_2.json")),
              "{\"SendMode\":0,\"filename\":\"" + work("IT012_2.zip").toLatin1() + "\",\"file\":\"" +
                  zip.toBase64() + "\",\"AdditionalInfo\":{\"EMAIL\":\"m@esempio.it\",\"APP\":\"\"}}\r\n");
    EXPECT_FALSE(TFile::Exists(work("IT012_2.zip")));
    EXPECT_THAT(scalar("select TESTO from TABX where NOME = 'FTE_Password'").text(),
                testing::Not(HasText("pa\"ss")));
}

TEST_F(Transmission, SendsSeveralFilesThroughTheClientProgram)
{
    setSetting("FTE_Piattaforma", "5");
    // Stored in clear, unlike the fixture's password, which goes through
    // storeIntermediaryPassword. The sender has to pass such a value on unchanged.
    setSetting("FTE_Password", "in chiaro", 1);
    // Compression would shorten a run of one byte, so finding all 500 in a row inside the zip
    // shows that its entries are stored uncompressed.
    const QByteArray compressible(500, 'b');
    files::writeAtomically(month + "/b.xml", compressible);
    TFTE_InvioBlueNext sender(session(), month);
    // The refusal books no name: the two files added next still become IT012_1 and IT012_2, and
    // their zip IT012_3.
    EXPECT_EQ(errorOf([&] { sender.Invia(); }), "Nessun file da inviare");
    sender.AggiungiFile(month + "/a.xml");
    sender.AggiungiFile(month + "/b.xml");
    sender.Invia();

    EXPECT_THAT(arguments(), ElementsAre("Ambiente=PRODUZIONE", "Servizio=SendFile",
                                         "Input=" + work("SendFileInIT012_3.json"),
                                         "Output=" + work("SendFileOutIT012_3.json"), "UserName=mario",
                                         "Password=in chiaro"));
    const QString zip = month + ".inv/IT012_3.zip";
    EXPECT_EQ(process::run({"unzip", {"-Z1", zip}}).output, "IT012_1.xml\nIT012_2.xml\n");
    EXPECT_EQ(process::run({"unzip", {"-p", zip}}).output, "<a/>" + compressible);
    EXPECT_THAT(files::read(zip), HasText(compressible));

    // The file has to stay open until the last check, which expects the client to refuse an input
    // that is still in use.
    QFile held(work("SendFileInIT012_3.json"));
    ASSERT_TRUE(held.open(QFile::ReadOnly));
    TFTE_BlueNextClientExe client{.Parametri = {.Input = held.fileName()}};
    EXPECT_EQ(errorOf([&] { client.EseguiServizio(); }), "File " + held.fileName() + " aperto");
}

TEST_F(Transmission, ReportsNoBlueNextFailureAsSent)
{
    // Each row replaces the reply of one service and gives a part of the message expected. In the
    // first, Result is true but Errors has an entry, which still counts as a failure; its byte E8
    // is è in Latin-1 and is shown as e'. A reply without the success flag is refused even if it
    // has an ArchiveId.
    const struct {
        const char* service;
        QByteArray commands;
        const char* error;
    } cases[] = {
        {"ValidateFile",
         reply("{\"success\":true,\"Data\":{\"Result\":true,\"Errors\":[\"non \xE8 valida\"]}}"),
         "a.xml\"\r\n> Validate fallito\r\n> non e' valida\r\n"},
        {"ValidateFile", reply(R"({"success":true,"Data":{"Result":false,"Errors":null}})"),
         "> Validate fallito"},
        {"ValidateFile", reply(R"({"success":true})"), "manca il campo \"Result\""},
        {"BookFileName", reply(R"({"success":false,"Error":"no"})"),
         "> BookFileName fallito\r\nRisposta non riconosciuta"},
        {"BookFileName", reply(R"({"success":true,"Data":"../03/a"})"), "non è un nome di file valido"},
        {"BookFileName", reply(R"({"success":true})"), "manca il campo \"Data\""},
        {"SendFile", reply(R"({"success":false,"Error":{"error":"401","error_description":"scaduto"}})"),
         "> SendFile fallito (success: false)\r\n401\r\nscaduto\r\n"},
        {"SendFile", reply(R"({"success":false,"Error":{}})"), "Nessuna descrizione dell'errore"},
        {"SendFile", reply(R"({"Data":{"ArchiveId":"A1"}})"), "Risposta non riconosciuta"},
        {"SendFile", reply(R"({"success":true,"Data":{}})"), "manca il campo \"ArchiveId\""},
        {"SendFile", crash, "> Output SendFile non riconosciuto"},
    };
    for (const char* platform : {"", "4"}) {
        setSetting("FTE_Piattaforma", platform);
        for (const auto& c : cases) {
            // Plants a good reply where SendFile will write its own. When the program crashes
            // without writing, this old ArchiveId must not be taken for the result.
            files::writeAtomically(work("SendFileOutIT012_2.json"),
                                   R"({"success":true,"Data":{"ArchiveId":"old"}})");
            scriptBlueNext(c.service, c.commands);
            EXPECT_THAT(errorOf([&] { send(); }), HasText(c.error));
        }
    }

    // The loop leaves platform 4 set, where the sixth argument carries the password, so the script
    // prints it on the error output. Octal 202 is é in the DOS code pages 437 and 850. The flood
    // that follows must not hide the text before it.
    scriptBlueNext("ValidateFile", "{ printf 'perch\\202 %s' \"$6\"; " + QByteArray(flood) + "; } >&2");
    EXPECT_THAT(errorOf([&] { send(); }), HasText("Interop.exe\":\r\nperché Password=***"));
    setSetting("FTE_Piattaforma", "");
    TFile::Delete(interop);
    EXPECT_THAT(errorOf([&] { send(); }), HasText("Errore generico durante l'esecuzione di"));
    // Covers all the failures above: none of them may leave a zip among those sent.
    EXPECT_THAT(sent(), IsEmpty());
    EXPECT_EQ(files::read(month + "/a.xml"), "<a/>");
}

TEST_F(Transmission, HidesAnAccentedPasswordHoweverItIsEchoed)
{
    setSetting("FTE_Piattaforma", "4");
    fte::storeIntermediaryPassword(session(), "caffè.77");
    // The password comes back once as the program received it and once inside a reply in Latin-1,
    // and both forms must be masked. The "!" after it shows that the mask ends where the password
    // does.
    for (const QByteArray& echo :
         {QByteArray("printf %s \"$6!\" >&2"),
          reply("{\"success\":false,\"Error\":{\"error\":\"Password=caff\xE8.77!\"}}")}) {
        scriptBlueNext("ValidateFile", echo);
        EXPECT_THAT(errorOf([&] { send(); }), HasText("Password=***!"));
    }
}

TEST_F(Transmission, SendsNoTextButTheZips)
{
    // The first encoder fails and writes nothing; the second ends well but writes only four
    // characters, too few for the zip.
    for (const char* encoder : {"exit 1", "echo UEsD >\"$2\""}) {
        // Leaves a text in the working folder beforehand, which must not be sent in place of the
        // one that the encoder failed to make.
        files::writeAtomically(work("a.txt"), "dmVjY2hpbw==");
        installation.script("BlueNext/base64.exe", encoder);
        EXPECT_THAT(errorOf([&] { send(); }), HasText("> Errore durante la conversione in base64:"));
        // The last program run was a booking, so SendFile was never reached.
        EXPECT_EQ(arguments().first(), "\\BookFileName");
    }
}

TEST_F(Transmission, KeepsTheZipWhateverHappensAfterTheSend)
{
    setSetting("FTE_Piattaforma", "3");
    // Empties the working zip while the send is running. The archived zip must still hold the
    // invoice, so it cannot be copied from that file afterwards.
    scriptBlueNext("SendFile",
                   ": >\"${out%/*}/IT012_2.zip\"; " + reply(R"({"success":true,"Data":{"ArchiveId":"A1"}})"));
    send();
    EXPECT_THAT(files::read(month + ".inv/IT012_2.zip"), HasText("<a/>"));
    EXPECT_THAT(TDirectory::GetFiles(work(""), "*.zip"), IsEmpty());

    scriptBlueNext();
    // With the folder gone the archiving fails, although the service has already accepted the zip.
    TDirectory::Delete(month + ".inv");
    // Caught by hand because the exception carries the receipt: the ArchiveId must reach the
    // caller even when the copy fails.
    try {
        send();
        FAIL();
    } catch (const fte::SendError& error) {
        EXPECT_THAT(messageOf(error), HasText("(fase di copia)"));
        EXPECT_EQ(error.receipt.archiveId, "A1");
    }
    EXPECT_TRUE(TFile::Exists(work("IT012_2_Copia.zip")));
}

TEST_F(Transmission, JudgesGipoAndSiapByHowTheyEnd)
{
    // Exit codes 0 and 4 both count as sent. NAME stands for the program's file name, filled in
    // for each sender.
    const std::pair<QByteArray, QString> cases[] = {
        {"exit 0", "(no error)"},
        {"exit 4", "(no error)"},
        {"exit 1", "Errore nell'invocazione dell'eseguibile NAME"},
        {"exit 2", "Errore nell'esecuzione dell'eseguibile NAME"},
        {"exit 3", "Errore nella trasmissione del file XML"},
        {crash, "Errore generico durante l'invio"},
    };
    const QString file = month + "/a.xml";
    for (const auto& sender :
         {std::pair{"GIPO/Gipo.exe", &fte::InviaFTEGIPO}, {"SIAP/Siap.exe", &fte::InviaFTESIAP}}) {
        const auto outcome = [&] { return errorOf([&] { sender.second(session(), file); }); };
        // No script is installed yet, so this is the outcome when the program cannot be started.
        EXPECT_EQ(outcome(), "Errore generico durante l'invio");
        // The pair is copied on purpose: replace() changes `expected` in place, and by reference
        // the first sender's name would stay in the table for the second.
        for (auto [ending, expected] : cases) {
            installation.script(sender.first, "printf '%s\\n' \"$@\" >arguments; " + QByteArray(flood) +
                                                  "; " + flood + " >&2; " + ending);
            EXPECT_EQ(outcome(), expected.replace("NAME", files::nameOf(sender.first)));
        }
        // The script records its arguments before it ends, so they are there even after the crash,
        // the last case.
        EXPECT_THAT(arguments(), ElementsAre("mario", password, file));
    }
    EXPECT_EQ(files::read(file), "<a/>");
}

TEST_F(Transmission, FindsTheFileToPreview)
{
    const auto viewed = [&] { return QString(files::read(installation.path("lavoro/tmp/ViewFileIn.json"))); };
    const auto issued = [&] { return errorOf([&] { fte::MostraAnteprimaDocumentoEmesso(session(), 1); }); };
    const auto received = [&] {
        return errorOf([&] { fte::MostraAnteprimaDocumentoRicevuto(session(), 1); });
    };
    EXPECT_EQ(issued(), "Documento non trovato");
    EXPECT_EQ(received(), "Documento non trovato nel log dei documenti scaricati");

    session().SettaValoreTabX("FTE_Percorso", installation.path("fatture d'uscita\\"));
    setSetting("FTE_PercorsoRicevute", installation.path("ricevute"));
    setSetting("FTE_CFCedente", "012");
    // Document 1 has two log rows, and the second, with the later last date, must be the one used.
    sql("insert into FATTURE (ID, DATADOCUMENTO, PROGRESSIVOFTELETTRONICA) values (1, '2024-03-05', 7);"
        "insert into LOGFEFORN values ('vecchio.xml', '2024-02-01', 1, '2024-02-02');"
        "insert into LOGFEFORN values ('D:\\arrivi\\f.xml', '2024-02-01', 1, '2024-02-03')");
    // The number 7 is padded to five digits. The message names the file with the QZV suffix, yet
    // the file without it, written next, is accepted too.
    EXPECT_THAT(issued(), HasText("2024/03/IT012_00007QZV.xml\" non trovato"));
    files::writeAtomically(month + "/IT012_00007.xml", "<a/>");
    EXPECT_EQ(issued(), "(no error)");
    EXPECT_EQ(viewed(), "{\"FullFileName\":\"" + month + "/IT012_00007.xml\",\"Style\":0}\r\n");

    // The log gives D:\arrivi\f.xml, but the file is found under the receipts folder by year and
    // month, whatever the case of its name.
    const QString moved = installation.write("ricevute/2024/02/F.XML");
    EXPECT_EQ(received(), "(no error)");
    EXPECT_THAT(viewed(), HasText(moved));
    scriptBlueNext("ViewFile", crash);
    EXPECT_THAT(received(), HasText("Output ViewFile non riconosciuto \""));
}

} // namespace
} // namespace torvi::test
