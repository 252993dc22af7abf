#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

/// The system's print queues, for data that is already in the printer's own language.
namespace torvi::printing {

struct Printer {
    QString name;
    QString driver;
    QString port;
    bool acceptsRawData = false;

    /// "name,driver,port": the form in which settings name a printer.
    QString device() const { return name + u',' + driver + u',' + port; }
};

/// Empty when the print service cannot be reached.
std::vector<Printer> installedPrinters();

/// By its name, whatever its case, or by a device text, of which only the name counts.
std::optional<Printer> findPrinter(const QString& device);

/// Spools exactly these bytes as one job, or throws. The default printer is left alone.
void printRaw(const Printer& printer, const QString& title, const QByteArray& data);

/// Throws, naming the printer, when the scheduler refused the last job that this thread handed it. Qt's own
/// print engine hands its job over as its painter ends and keeps the scheduler's answer to itself.
void checkLastJob(const QString& printerName);

} // namespace torvi::printing
