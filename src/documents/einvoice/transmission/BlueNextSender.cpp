/*
 * Takes the files collected in `File` through validation, name booking, copying, zipping, base64
 * encoding, delivery and filing. The service calls go through `perform`, which writes the
 * parameters, runs the exchange and turns a failure into an error naming the file concerned. The
 * booked names that `prepareFile` stores in `File` are what `bookedCopy` and `CreaZip` later build
 * their paths from. `archiveId_` is set right after delivery and `zipPath_` only at the very end,
 * so together they show how far a run got.
 */
#include "documents/einvoice/transmission/BlueNextSender.h"

#include "documents/einvoice/Archive.h"
#include "platform/files/Files.h"
#include "platform/files/ZipArchive.h"
#include "platform/text/Format.h"

#include <QJsonArray>

namespace torvi {
namespace {

[[noreturn]] void fail(const QString& file, const QString& reason)
{
    throw Error(text::format("File \"%s\"\r\n> %s", file, reason));
}

[[noreturn]] void failForLackOf(const QString& file, const char* service, const char* field)
{
    fail(file, text::format("Risposta %s incompleta: manca il campo \"%s\"", service, field));
}

} // namespace

// What sets one service call apart from another: the service, the prefixes of its two exchange
// files, and the line that opens the message when the reply is a refusal.
struct TFTE_InvioBlueNext::Step {
    fte::Service service;
    const char* name;
    const char* inputPrefix;
    const char* outputPrefix;
    const char* refusal;
};

const TFTE_InvioBlueNext::Step TFTE_InvioBlueNext::validation{
    fte::Service::ValidateFile, "Validate", "ValidateIn", "ValidateOut", "Validate fallito"};
const TFTE_InvioBlueNext::Step TFTE_InvioBlueNext::xmlBooking{
    fte::Service::BookFileName, "BookFileName", "BookXMLIn", "BookXMLOut", "BookFileName fallito"};
// Differs from `xmlBooking` only in the prefixes. The zip is booked under the stem of the last
// invoice file, so with equal prefixes both bookings would use the same exchange files.
const TFTE_InvioBlueNext::Step TFTE_InvioBlueNext::zipBooking{
    fte::Service::BookFileName, "BookFileName", "BookZIPIn", "BookZIPOut", "BookFileName fallito"};
const TFTE_InvioBlueNext::Step TFTE_InvioBlueNext::delivery{
    fte::Service::SendFile, "SendFile", "SendFileIn", "SendFileOut", "SendFile fallito (success: false)"};

TFTE_InvioBlueNext::TFTE_InvioBlueNext(TTabXForm& session, const QString& monthFolder)
    : BlueNextAccess(session), Mail(session.ValoreTabX("FTE_Mail", Scope::User)),
      NazioneCedente(session.ValoreTabX("FTE_NazioneCedente")),
      PICedente(session.ValoreTabX("FTE_PICedente")), CartellaTemporanea(fte::workFolderOf(monthFolder)),
      CartellaInviati(fte::sentFolderOf(monthFolder)),
      CopiaPreventiva(fte::platformOf(session) == fte::InteropWithCopy)
{
}

void TFTE_InvioBlueNext::Invia()
{
    // Cleared before anything can throw, so that a failed run never shows the zip or the archive
    // id of an earlier one.
    zipPath_.clear();
    archiveId_.clear();
    if (File.empty())
        throw Error("Nessun file da inviare");
    // Every file is validated, booked and copied before the zip gets its name; one bad file stops
    // the whole set before anything is sent.
    for (TFTE_FileDaInviareBlueNext& file : File)
        prepareFile(file);

    const QString unbooked = CartellaTemporanea + files::stemOf(File.back().NomeFileCompleto);
    // No file exists at this path yet: it only supplies the stem for the exchange files and a name
    // for error messages. With a last file "doc7.xml" it is "doc7.zip" in the work folder.
    const QString booked = CartellaTemporanea + PrenotaNomeFile(unbooked + ".zip", zipBooking);
    const QString zip = booked + ".zip";
    // For a booked name "abc" this is "abc_Copia.zip" with the preventive copy and "abc.zip"
    // itself without it.
    const QString kept = CopiaPreventiva ? booked + SuffissoCopia + ".zip" : zip;
    CreaZip(zip);
    const QString content = encoded(zip, unbooked + ".txt");
    if (CopiaPreventiva && !TFile::Copy(zip, kept))
        throw Error(text::format("Errore durante la copia preventiva del file \"%s\" in \"%s\"", zip, kept));

    // Stored before the filing starts. If `fileAsSent` throws, the id is already there to show
    // that delivery has taken place.
    archiveId_ = InviaFileZip(zip, content);
    fileAsSent(zip, kept);
    zipPath_ = zip;
}

/// Returns the "Data" of a successful reply.
QJsonValue TFTE_InvioBlueNext::perform(const Step& step, const QString& file,
                                       const fte::Json& parameters) const
{
    // The exchange files take the stem of the file they concern: validating "doc7.xml" uses
    // "ValidateIndoc7.json" and "ValidateOutdoc7.json".
    const QString name = files::stemOf(file) + ".json";
    const Call call{step.service, step.name, CartellaTemporanea + step.inputPrefix + name,
                    CartellaTemporanea + step.outputPrefix + name};
    prepare(call, parameters);

    QJsonObject reply;
    try {
        reply = exchange(call);
    } catch (const Error& error) {
        fail(file, messageOf(error));
    }
    // Kept apart from the exchange above, so that the step's refusal line appears only when a
    // reply came back and was not a success.
    try {
        requireSuccess(reply);
    } catch (const Error& error) {
        fail(file, text::format("%s\r\n%s", step.refusal, messageOf(error)));
    }
    // An absent "Data" comes back as an undefined value, not as an error; each caller checks for
    // what it needs in it.
    return reply.value("Data");
}

void TFTE_InvioBlueNext::ValidaFile(const QString& file) const
{
    const QJsonValue data = perform(validation, file, {{"FullFileName", files::resolve(file)}});
    // Both fields must be present, because their defaults would mislead: a missing "Errors" would
    // read as an empty list, a missing "Result" as a refusal without reasons.
    for (const char* field : {"Result", "Errors"}) {
        if (data[field].isUndefined())
            failForLackOf(file, validation.name, field);
    }
    const QJsonArray errors = data["Errors"].toArray();
    // A true "Result" is not enough: a file that comes with even one listed error is refused.
    if (data["Result"].toBool() && errors.isEmpty())
        return;

    QString listed;
    for (const QJsonValue& error : errors)
        listed += "> " + fte::withoutPassword(error.toString(), revealedPassword()) + "\r\n";
    fail(file, text::format("%s\r\n%s", validation.refusal, listed));
}

QString TFTE_InvioBlueNext::PrenotaNomeFile(const QString& file, const Step& booking) const
{
    const QString name =
        perform(booking, file, {{"CountryCode", NazioneCedente}, {"TaxId", PICedente}}).toString();
    // `toString` gives an empty text for a missing "Data" and for one that is not a string, so
    // both end here.
    if (name.isEmpty())
        failForLackOf(file, booking.name, "Data");
    // The name comes from the reply and is joined to folder paths by the callers, so it must not
    // bring a path of its own.
    if (!files::isPlainName(name))
        fail(file, text::format("Il nome prenotato \"%s\" non è un nome di file valido", name));
    return name;
}

QString TFTE_InvioBlueNext::InviaFileZip(const QString& zip, const QString& content) const
{
    const QJsonValue data = perform(delivery, zip,
                                    {{"SendMode", 0},
                                     {"filename", files::resolve(zip)},
                                     {"file", content},
                                     {"AdditionalInfo", {{"EMAIL", Mail}, {"APP", QString()}}}});
    // Going through a variant accepts an id sent as a number as well as a text;
    // `QJsonValue::toString` would give an empty text for a number.
    const QString archiveId = data["ArchiveId"].toVariant().toString();
    if (archiveId.isEmpty())
        failForLackOf(zip, delivery.name, "ArchiveId");
    return archiveId;
}

// Meaningful only once `NomePrenotato` is set, since the path is built from it.
QString TFTE_InvioBlueNext::bookedCopy(const TFTE_FileDaInviareBlueNext& file) const
{
    return CartellaTemporanea + file.NomePrenotato + ".xml";
}

void TFTE_InvioBlueNext::prepareFile(TFTE_FileDaInviareBlueNext& file) const
{
    // Validation comes first, so no name is booked for a file that is refused.
    ValidaFile(file.NomeFileCompleto);
    file.NomePrenotato = PrenotaNomeFile(file.NomeFileCompleto, xmlBooking);
    if (!TFile::Copy(file.NomeFileCompleto, bookedCopy(file)))
        throw Error(
            text::format("Copia file \"%s\" in \"%s\" fallita", file.NomeFileCompleto, bookedCopy(file)));
}

// Needs `prepareFile` to have run on every entry, since it packs the copies made there, in the
// order of `File`.
void TFTE_InvioBlueNext::CreaZip(const QString& zip) const
{
    QStringList copies;
    for (const TFTE_FileDaInviareBlueNext& file : File)
        copies << bookedCopy(file);
    files::writeStoredZip(zip, copies);
}

// Returns the zip's content as a single base64 line, made by an external program that writes it to
// `textFile`. The handler covers the whole body, so failures to run, read or match all name the
// zip.
QString TFTE_InvioBlueNext::encoded(const QString& zip, const QString& textFile) const
try {
    TFile::Delete(textFile);
    fte::EseguiNascosto(CartellaProgrammi + "base64.exe", {files::resolve(zip), files::resolve(textFile)});
    // This text is what gets sent, so neither an earlier attempt's nor half of one may pass.
    const QByteArray line = files::read(textFile).split('\n').first().trimmed();
    // Only the first line of the text was read, without its line ending. Decoding it and comparing
    // it with the zip catches a text that is stale, cut short or wrapped over several lines.
    if (QByteArray::fromBase64(line) != files::read(zip))
        throw Error(text::format("Il file \"%s\" non corrisponde all'archivio", textFile));
    return QString::fromLatin1(line);
} catch (const Error& error) {
    // `fail` never returns, so this handler needs no value to give back.
    fail(zip, "Errore durante la conversione in base64:\r\n" + messageOf(error));
}

void TFTE_InvioBlueNext::fileAsSent(const QString& zip, const QString& kept) const
{
    const QString failedMove =
        text::format("Errore durante lo spostamento del file \"%s\" in \"%s\"", kept, CartellaInviati);
    // The kept file is filed under the zip's own name, so the "_Copia" suffix disappears:
    // "abc_Copia.zip" becomes "abc.zip". It is deleted only after the copy has succeeded, so a
    // failure here leaves it in the work folder.
    if (!TFile::Copy(kept, CartellaInviati + files::nameOf(zip)))
        throw Error(failedMove + " (fase di copia)");
    if (!TFile::Delete(kept))
        throw Error(failedMove + " (fase di eliminazione)");
    // Without a preventive copy `kept` was the zip itself and is already gone. With one, the zip
    // may or may not have survived the sending, hence the test before deleting.
    if (TFile::Exists(zip) && !TFile::Delete(zip)) {
        throw Error(text::format(
            "Errore durante la cancellazione del file temporaneo \"%s\" dopo l'invio (copia già fatta in \"%s\")",
            zip, CartellaInviati));
    }
}

} // namespace torvi
