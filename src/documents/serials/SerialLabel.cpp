#include "documents/serials/SerialLabel.h"

#include "platform/files/Files.h"
#include "platform/printing/Printers.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QScopeGuard>

namespace torvi::documents {
namespace {

using Placeholders = std::vector<std::pair<const char*, QString>>;

Placeholders placeholdersOf(SessionCell session, const QString& serial, bool withLotData)
{
    const auto row = session->IBTransaction1.first(
        "select L.CODICEARTICOLO, L.ESTENSIONE, L.CODICELOTTO, L.DATASCADENZA, A.DESCRIZIONE1, S.DATACREAZIONE "
        "from SERIALI S left join LOTTI L on L.ID = S.IDLOTTO "
        "left join ANAMAG A on A.CODICE = L.CODICEARTICOLO and A.ESTENSIONE is not distinct from L.ESTENSIONE "
        "where S.SERIALE = :serial",
        {{"serial", serial}});
    if (!row)
        throw Error(text::format("Seriale \"%s\" non trovato", serial));
    return {{"<ARTICOLO>", row->text("CODICEARTICOLO")},
            {"<ESTENSIONE>", row->text("ESTENSIONE")},
            {"<DESCRIZIONE>", row->text("DESCRIZIONE1")},
            {"<SERIALE>", serial},
            {"<DATACREAZIONE>", row->text("DATACREAZIONE")},
            {"<LOTTO>", withLotData ? row->text("CODICELOTTO") : QString()},
            {"<DATASCADENZA>", withLotData ? row->text("DATASCADENZA") : QString()}};
}

QString findTemplate(SessionCell session)
{
    const QString folder = session->GetV("BinDir");
    const QString path =
        files::join(folder.isEmpty() ? files::hostFolder() : folder, "Report/Seriale-lotto.txt");
    if (!TFile::Exists(path))
        throw Error(text::format("File report\r\"%s\"\rnon trovato", path));
    return path;
}

QByteArray withEveryLineEnded(QByteArray lines)
{
    lines.replace("\r\n", "\n").replace('\r', '\n');
    if (!lines.isEmpty() && !lines.endsWith('\n'))
        lines += '\n';
    return lines.replace('\n', "\r\n");
}

/// In one pass: a description that holds "<LOTTO>" is printed as it is.
QByteArray filled(const QByteArray& label, Placeholders placeholders)
{
    std::vector<std::pair<QByteArrayView, QByteArray>> values;
    for (auto& [placeholder, value] : placeholders) {
        // The printer would obey a control character as a command.
        value.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
        values.emplace_back(placeholder, text::toWindows1252(value));
    }
    QByteArray result;
    for (qsizetype at = 0; at < label.size();) {
        const QByteArrayView rest = QByteArrayView(label).sliced(at);
        const auto found =
            std::ranges::find_if(values, [&](const auto& each) { return rest.startsWith(each.first); });
        if (found == values.end()) {
            result += label[at++];
        } else {
            result += found->second;
            at += found->first.size();
        }
    }
    return result;
}

} // namespace

void printSerialLabel(SessionCell session, const QString& serial, const QString& printer,
                      LabelOptions options)
{
    const Placeholders placeholders = placeholdersOf(session, serial, options.withLotData);
    const QString templatePath = findTemplate(session);
    if (printer.isEmpty())
        throw Error("Manca l'impostazione della stampante");

    QByteArray label;
    const auto copy = qScopeGuard([&] {
        if (options.copyToClipboard)
            QGuiApplication::clipboard()->setText(text::fromWindows1252(label));
    });
    const auto queue = printing::findPrinter(printer);
    if (!queue || !queue->acceptsRawData)
        throw Error(text::format("La stampante selezionata\r%s\rnon supporta i comandi Escape", printer));
    label = filled(withEveryLineEnded(files::read(templatePath)), placeholders);
    printing::printRaw(*queue, "Etichetta " + serial, label);
}

} // namespace torvi::documents
