/*
 * Lists the CUPS queues and sends finished bytes to one of them as a raw job. A single IPP answer
 * describes all the queues; installedPrinters() cuts it into Printer values, and findPrinter()
 * asks for a fresh list at each call. CUPS keeps its last error per thread, and refusal() reads it
 * from there, so an error has to be built before another CUPS call replaces it.
 */
#include "platform/printing/Printers.h"

#include "platform/Error.h"
#include "platform/text/Format.h"

#include <cups/cups.h>

namespace torvi::printing {
namespace {

using Response = std::unique_ptr<ipp_t, decltype(&ippDelete)>;

Response askForQueues()
{
    constexpr const char* wanted[] = {"printer-name", "printer-make-and-model", "device-uri",
                                      "document-format-supported"};
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes", std::size(wanted),
                  nullptr, wanted);
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "requesting-user-name", nullptr, cupsUser());
    // cupsDoRequest() frees the request itself. Its answer is null on failure, which
    // installedPrinters() turns into an empty list.
    return {cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/"), ippDelete};
}

void readAttribute(ipp_attribute_t* attribute, Printer& printer)
{
    // Only for attributes of a printer group: a separator has no name to compare.
    const std::string_view name = ippGetName(attribute);
    // The first value, or an empty text when it is not a string. The formats are a list, so all
    // their values are searched below.
    const QString value = QString::fromUtf8(ippGetString(attribute, 0, nullptr));
    if (name == "printer-name")
        printer.name = value;
    else if (name == "printer-make-and-model")
        printer.driver = value;
    else if (name == "device-uri")
        printer.port = value;
    else if (name == "document-format-supported")
        printer.acceptsRawData = ippContainsString(attribute, CUPS_FORMAT_RAW);
}

bool sendDocument(const QByteArray& queue, int job, const QByteArray& title, const QByteArray& data)
{
    // The final 1 marks this as the job's last document.
    if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue, job, title, CUPS_FORMAT_RAW, 1) != HTTP_STATUS_CONTINUE)
        return false;
    // Kept for later rather than returned at once, because a document that was started has to be
    // finished even when writing failed.
    const bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, data, data.size()) == HTTP_STATUS_CONTINUE;
    return cupsFinishDocument(CUPS_HTTP_DEFAULT, queue) < IPP_STATUS_REDIRECTION_OTHER_SITE && written;
}

/// Of the scheduler's last answer to this thread. Its own words come in the host's language.
Error refusal(const QString& printerName)
{
    const QString reason = cupsLastError() == IPP_STATUS_ERROR_NOT_ACCEPTING_JOBS
                               ? QString("la coda non accetta stampe")
                               : QString::fromUtf8(cupsLastErrorString());
    return Error(text::format("Impossibile stampare su \"%s\":\r%s", printerName, reason));
}

} // namespace

std::vector<Printer> installedPrinters()
{
    const Response response = askForQueues();
    std::vector<Printer> printers;
    bool withinPrinter = false;
    // Each queue is one group of attributes, and a separator lies between two groups.
    for (auto* each = ippFirstAttribute(response.get()); each; each = ippNextAttribute(response.get())) {
        const bool ofPrinter = ippGetGroupTag(each) == IPP_TAG_PRINTER;
        // The first attribute after a separator opens a new entry, and those that follow fill it:
        // name, driver, separator, name makes two printers, the second with an empty driver.
        if (ofPrinter)
            readAttribute(each, withinPrinter ? printers.back() : printers.emplace_back());
        withinPrinter = ofPrinter;
    }
    return printers;
}

std::optional<Printer> findPrinter(const QString& device)
{
    // Both "Labels,raw,usb" and "labels" find the queue "Labels".
    const QString name = device.section(u',', 0, 0).trimmed();
    for (const Printer& printer : installedPrinters()) {
        if (printer.name.compare(name, Qt::CaseInsensitive) == 0)
            return printer;
    }
    return std::nullopt;
}

void printRaw(const Printer& printer, const QString& title, const QByteArray& data)
{
    const QByteArray queue = printer.name.toUtf8();
    // A result of 0 means that no job was created: nothing is sent, and there is nothing to
    // cancel.
    const int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title.toUtf8(), 0, nullptr);
    if (job > 0 && sendDocument(queue, job, title.toUtf8(), data))
        return;
    // Taken before cupsCancelJob(), whose own outcome would replace the last error.
    const Error failure = refusal(printer.name);
    // Otherwise a job without its complete document could stay in the queue.
    if (job > 0)
        cupsCancelJob(queue, job);
    throw failure;
}

void checkLastJob(const QString& printerName)
{
    // Successful statuses lie below this value, including those that come with a remark. The
    // answer belongs to the calling thread, so call this on the thread that printed, before any
    // other CUPS request.
    if (cupsLastError() >= IPP_STATUS_REDIRECTION_OTHER_SITE)
        throw refusal(printerName);
}

} // namespace torvi::printing
