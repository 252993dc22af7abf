// The readers of outside input, as libFuzzer calls them. TORVI_READER names one; its first inputs are in
// seeds/NAME. A reader may refuse an input with an Error. Anything else that stops it is a fault, and so is a
// request that we pass on in a form that does not read back as what we read.

#include "automation/exchange/LayoutCheck.h"
#include "documents/einvoice/transmission/BlueNextJson.h"
#include "documents/entry/ModelTags.h"
#include "documents/values/NoteTags.h"
#include "platform/Error.h"
#include "platform/files/IniFile.h"
#include "platform/report/CompactListProject.h"
#include "platform/report/Composer.h"
#include "platform/report/ListProject.h"
#include "platform/text/Rtf.h"
#include "platform/text/Windows1252.h"
#include "platform/text/Xml.h"
#include "session/print/PrintRequest.h"
#include "session/search/ExternalSearch.h"
#include "support/Application.h"
#include "workorders/import/WorkOrderFile.h"

#include <QPainter>
#include <QTemporaryFile>

namespace torvi {
namespace {

using text::fromWindows1252;

/// For the readers that take a path.
QString fileWith(const QByteArray& input)
{
    static QTemporaryFile file;
    if (!file.open() || !file.resize(0) || file.write(input) != input.size() || !file.flush())
        qFatal("Cannot write the input to a file");
    return file.fileName();
}

void readWorkOrder(const QByteArray& input)
{
    const ReceivedText received = decodeWorkOrderFile(input);
    const QString normalised = NormalizzaFile(received.text);
    readWorkOrderFile(normalised);
    // The file as it is written back must read as what was read.
    const QString back = decodeWorkOrderFile(writtenBack(input, normalised, received.isUtf8)).text;
    if (NormalizzaFile(back) != normalised)
        qFatal("A normalised file does not read back");
}

void readLayout(const QByteArray& input)
{
    countSizeLines(input);
}

void readNote(const QByteArray& input)
{
    const QString note = fromWindows1252(input);
    documents::modelInNotes(note, "VEN", "DDT");
    documents::agreedValues(note, {.code = "BA100", .quantity = 2});
    for (const QString& serial : documents::taggedSerials(note))
        documents::withSerialValue(note, serial, 1.5);
}

const report::Values& record()
{
    static const report::Values fields(db::Params{{"CODICE", "%BL00001001"},
                                                  {"NOTE", "Vitello nero,\r\nprima scelta"},
                                                  {"PAIA", 12},
                                                  {"PREZZO", -1234.565},
                                                  {"DATA", QDate(2026, 1, 15)},
                                                  {"VUOTO", db::null}});
    return fields;
}

void readFormula(const QByteArray& input)
{
    report::Expression(fromWindows1252(input)).holds({record(), {}, 1, 2});
}

template <report::Design (*readDesign)(const report::Section&)>
void printProject(const QByteArray& input)
{
    report::Composer composer(readDesign(report::Section::parse(fromWindows1252(input))));
    composer.add(record());
    composer.add(record());
    const report::Document document = composer.finish("Prova");
    QImage sheet(210, 297, QImage::Format_RGB32);
    QPainter painter(&sheet);
    for (int page = 0; page < std::min(document.pageCount, 20); ++page)
        document.paint(painter, page);
}

/// The companion that we pass a request on to reads it with the same function, and must find what we read.
template <typename Written>
void readsBack(const Written& original, const Written& passedOn,
               const std::function<Written(const Written&)>& read)
try {
    if (read(passedOn) != original)
        qFatal("A request that we pass on is read otherwise");
} catch (const Error& error) {
    qFatal("A request that we pass on is refused: %s", qUtf8Printable(messageOf(error)));
}

void readSearch(const QByteArray& input)
{
    const QString composed = ComponiXMLRicerca(readSearchRequest(fromWindows1252(input)));
    readsBack<QString>(composed, fromWindows1252(text::toWindows1252Markup(composed)),
                       [](const QString& xml) { return ComponiXMLRicerca(readSearchRequest(xml)); });
}

void readPrintRequest(const QByteArray& input)
{
    const PrintRequest request = PrintRequest::read(input);
    const auto received = [](const QByteArray& xml) { return PrintRequest::read(xml).asDocument(); };
    readsBack<QByteArray>(request.asDocument(), request.asElement(), received);
    readsBack<QByteArray>(request.asDocument(), request.asDocument(), received);
}

void readReply(const QByteArray& input)
{
    if (const auto reply = fte::readReply(fileWith(input)))
        VerificaRispostaBlueNext(*reply);
}

void readRtf(const QByteArray& input)
{
    text::plainFromRtf(fromWindows1252(input));
}

void readIni(const QByteArray& input)
{
    const files::IniFile ini(fileWith(input));
    for (const QString& section : ini.sections().mid(0, 10))
        ini.value(section, "Nome Server");
}

using Reader = void(const QByteArray&);

const std::map<QString, Reader*> readers = {
    {"work-order", readWorkOrder},
    {"layout", readLayout},
    {"note", readNote},
    {"formula", readFormula},
    {"list-project", printProject<report::readListProject>},
    {"compact-project", printProject<report::readCompactListProject>},
    {"search-request", readSearch},
    {"print-request", readPrintRequest},
    {"reply", readReply},
    {"rtf", readRtf},
    {"ini", readIni},
};

} // namespace
} // namespace torvi

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    // libFuzzer ends by exit(), and a static one would outlive the font cache that it has to empty.
    thread_local const torvi::test::Application application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    static torvi::Reader* const read = torvi::readers.at(qEnvironmentVariable("TORVI_READER"));
    try {
        read(QByteArray(data, static_cast<qsizetype>(size)));
    } catch (const torvi::Error&) {
        // Refused with a message.
    }
    return 0;
}
