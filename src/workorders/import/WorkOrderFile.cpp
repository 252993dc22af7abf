/*
 * Turns the bytes of a received file into an order and a list of typed records.
 * decodeWorkOrderFile gives the text, NormalizzaFile removes the quotes and settles the line ends,
 * and readWorkOrderFile takes that normalised text, since it splits at CR LF alone. A line is cut
 * into fields at the semicolons, and its type selects the reader: 0 an article, 1 a hide, 4 a work
 * order. The last article is carried forward, because a work order's quantities have meaning only
 * against its sizes. Faults are thrown, so a partly read file never comes out.
 */
#include "workorders/import/WorkOrderFile.h"

#include "platform/Error.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"
#include "platform/text/Windows1252.h"

#include <QHash>
#include <QStringDecoder>

namespace torvi {
namespace {

// Fields count from 1.
enum Field {
    typeField = 2,
    orderNumberField = 3,
    orderDateField = 4,
    codeField = 8,
    descriptionField = 9,
    modelField = 10,
    workOrderNumberField = 11,
    barcodeField = 12,
    unitField = 13,
    quantityField = 14,
    // The 30 fields from here to lastSizeField hold size labels on an article's line and
    // quantities on a work order's, matched by position.
    firstSizeField = 15,
    lastSizeField = 44,
    workOrderListField = 45,
};

constexpr int descriptionLength = 50;
constexpr qsizetype longestQuote = 200;

constexpr char utf8Mark[] = "\xEF\xBB\xBF";

struct Line {
    // A field beyond the end of a short line reads as empty.
    QString EstraiCampoRecord(int field) const { return fields.value(field - 1).toString(); }
    bool isOfType(QStringView type) const { return fields.value(typeField - 1) == type; }
    [[noreturn]] void fail(const QString& fault) const
    {
        throw Error(text::format("Riga %d: %s", number, fault));
    }

    qsizetype number;
    // Must stay declared after the content, from which it is initialised.
    QString content;
    /// Views into the content, which a copy of the line shares: only the fields read become texts.
    QList<QStringView> fields = fieldsOf(content);

private:
    static QList<QStringView> fieldsOf(QStringView content)
    {
        QList<QStringView> fields;
        fields.reserve(content.count(u';') + 1);
        // Empty fields are kept, since dropping one would shift those after it: "a;;c" has three
        // fields, the second empty.
        for (const QStringView field : content.tokenize(u';'))
            fields.push_back(field);
        return fields;
    }
};

QString storedSize(const QString& label)
{
    if (label.isEmpty())
        return {};
    // Sizes are stored in tenths: "35" becomes "350" and "35½" becomes "355".
    return label.size() == 3 && label[2] == u'½' ? label.left(2) + u'5' : label + u'0';
}

/// The customer writes "code/name/colour".
QString articleName(const QString& description)
{
    const QStringList parts = description.split(u'/');
    // Takes the part before the last slash, so "A1/DERBY/NERO" gives "DERBY". Without a slash the
    // index is -1 and the whole description is used.
    return parts.value(parts.size() - 2, description).left(descriptionLength).trimmed();
}

ArticleRecord readArticle(const Line& line)
{
    ArticleRecord article{.line = line.content,
                          .code = line.EstraiCampoRecord(codeField).trimmed(),
                          .description = articleName(line.EstraiCampoRecord(descriptionField)),
                          .model = line.EstraiCampoRecord(modelField)};
    // Blank labels are added too, so that entry n of the sizes always belongs to field 15 + n.
    for (int field = firstSizeField; field <= lastSizeField; ++field)
        article.sizes << storedSize(line.EstraiCampoRecord(field).trimmed());
    return article;
}

WorkOrderRecord readWorkOrder(const Line& line, const ArticleRecord& article)
{
    WorkOrderRecord workOrder{.line = line.content,
                              .number = line.EstraiCampoRecord(workOrderNumberField),
                              .barcode = line.EstraiCampoRecord(barcodeField),
                              .article = article};
    for (int field = firstSizeField; field <= lastSizeField; ++field) {
        const QString written = line.EstraiCampoRecord(field).trimmed();
        // A blank means that the size is not ordered. A written 0 is kept as a quantity, and needs
        // a size like any other.
        if (written.isEmpty())
            continue;
        const auto quantity = text::parseInteger(written);
        if (!quantity)
            line.fail(text::format("la quantità \"%s\" del campo %d non è un numero intero",
                                   abridged(written), field));
        if (*quantity < 0)
            line.fail(text::format("la quantità \"%s\" del campo %d è negativa", abridged(written), field));
        // Field 17 takes the third size, 17 - 15 = 2. An article with no sizes gives an empty text
        // here, and so a fault.
        const QString size = article.sizes.value(field - firstSizeField);
        if (size.isEmpty())
            line.fail(text::format("l'articolo non ha una taglia per la quantità del campo %d", field));
        workOrder.quantities.push_back({size, *quantity});
    }
    return workOrder;
}

HideRecord readHide(const Line& line)
{
    const QString written = line.EstraiCampoRecord(quantityField);
    // The file may write the decimals with a point: "2.5" is parsed as "2,5".
    const auto quantity = text::parseNumber(QString(written).replace(u'.', u','));
    if (!quantity)
        line.fail(text::format("la quantità \"%s\" della pelle non è un numero", abridged(written)));
    if (*quantity < 0)
        line.fail(text::format("la quantità \"%s\" della pelle è negativa", abridged(written)));
    return {.line = line.content,
            .code = line.EstraiCampoRecord(codeField).trimmed(),
            .description = line.EstraiCampoRecord(descriptionField).left(descriptionLength),
            .unit = line.EstraiCampoRecord(unitField),
            .quantity = *quantity,
            .workOrderNumbers = line.EstraiCampoRecord(workOrderListField).split(u'~')};
}

// Only work order lines supply the order's number and date, so hides cannot be imported without
// one.
CustomerOrder readOrder(const std::optional<Line>& firstWorkOrder)
{
    if (!firstWorkOrder)
        throw Error("Manca la data dell'ordine: ci sono pelli ma nessuna bolla di lavoro");
    const QString written = firstWorkOrder->EstraiCampoRecord(orderDateField);
    const auto date = text::parseDate(written);
    if (!date)
        firstWorkOrder->fail(text::format("la data dell'ordine \"%s\" non è valida", abridged(written)));
    return {firstWorkOrder->EstraiCampoRecord(orderNumberField), *date};
}

/// A break that the customer typed into a quoted text. A CR or LF followed by LF is dropped, any other
/// becomes one blank: CR LF and LF LF are one blank each, CR CR two.
QString joinedLines(QStringView quoted)
{
    QString joined;
    joined.reserve(quoted.size());
    for (qsizetype at = 0; at < quoted.size(); ++at) {
        const QChar character = quoted[at];
        if (character != u'\r' && character != u'\n')
            joined += character;
        else if (at + 1 == quoted.size() || quoted[at + 1] != u'\n')
            joined += u' ';
    }
    return joined;
}

} // namespace

ReceivedText decodeWorkOrderFile(const QByteArray& received)
{
    // Asked before the null bytes, which plain letters in UTF-16 also contain, so that the
    // operator gets the message that says what to do.
    if (received.startsWith("\xFF\xFE") || received.startsWith("\xFE\xFF"))
        throw Error("Il file è scritto in UTF-16: va salvato come testo ANSI o UTF-8");
    if (received.contains('\0'))
        throw Error("Il file contiene byte nulli: non è un file di testo");
    if (!received.startsWith(utf8Mark))
        return {text::fromWindows1252(received)};
    // The mark is gone already: a second one is the file's own text.
    QStringDecoder utf8(QStringDecoder::Utf8,
                        QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    // The decoder does its work on conversion to QString, so hasError means something only after
    // this line. Being stateless, it counts a character cut off at the end as an error.
    QString decoded = utf8(QByteArrayView(received).sliced(qstrlen(utf8Mark)));
    if (utf8.hasError())
        throw Error("Il file si dichiara UTF-8 ma non lo è");
    return {std::move(decoded), true};
}

// Puts back the mark that decodeWorkOrderFile took off, so the file is read in the same encoding
// the next time.
QByteArray encodeAsReceived(const QString& text, bool isUtf8)
{
    return isUtf8 ? utf8Mark + text.toUtf8() : text::toWindows1252(text);
}

QByteArray writtenBack(const QByteArray& received, const QString& normalised, bool isUtf8)
{
    QByteArray written = encodeAsReceived(normalised, isUtf8);
    // Dropping a leading quote can bring the three bytes of the UTF-8 mark to the front of an ANSI
    // file, which would then be read as UTF-8. Such a file keeps the bytes it came with.
    if (!isUtf8 && written.startsWith(utf8Mark))
        return received;
    return written;
}

QString abridged(const QString& text)
{
    if (text.size() <= longestQuote)
        return text;
    // A text of 250 characters shows its first 200 and the count 250.
    return text::format("%s… (%d caratteri in tutto)", text.left(longestQuote), text.size());
}

// Serves both the check for duplicates within a file and RecordImport's check against the
// database, so that both take the same barcodes for equal.
QString workOrderKey(const QString& barcode)
{
    return text::comparedForm(barcode);
}

QString NormalizzaFile(const QString& content)
{
    // The odd pieces are those inside quotes: a"b"c splits into a, b, c. Closed quotes therefore
    // leave an odd number of pieces, and an even number means one was left open.
    QStringList pieces = content.split(u'"');
    if (pieces.size() % 2 == 0)
        throw Error("Ci sono virgolette aperte e mai chiuse");
    for (qsizetype quoted = 1; quoted < pieces.size(); quoted += 2)
        pieces[quoted] = joinedLines(pieces[quoted]);
    // CR LF must go first, or its CR would become a second line end. By now the breaks inside
    // quotes are gone, so those left do end a record.
    QString lines = pieces.join(QString()).replace("\r\n", "\n").replace(u'\r', u'\n');
    if (!lines.isEmpty() && !lines.endsWith(u'\n'))
        lines += u'\n';
    // Text that is already normalised comes out unchanged, and an empty one stays empty.
    return lines.replace("\n", "\r\n");
}

WorkOrderFile readWorkOrderFile(const QString& normalised, const ArticleRecord& previousArticle)
{
    WorkOrderFile file{.lastArticle = previousArticle};
    std::optional<Line> firstWorkOrder;
    // A barcode is scanned to find its one work order, so a second record of it cannot be told apart.
    QHash<QString, qsizetype> workOrderLines;
    const QStringList lines = text::storedForm(normalised).split("\r\n");
    // At most a record a line, so the records are never copied as they grow.
    file.records.reserve(lines.size());
    for (qsizetype index = 1; index < lines.size(); ++index) {
        const Line line{index + 1, lines[index]};
        if (line.isOfType(u"0")) {
            file.records.emplace_back(file.lastArticle = readArticle(line));
        } else if (line.isOfType(u"1")) {
            file.records.emplace_back(readHide(line));
        } else if (line.isOfType(u"4")) {
            // Noted before the barcode is looked at: a work order without one is not imported, but
            // can still give the order its number and date.
            if (!firstWorkOrder)
                firstWorkOrder = line;
            const QString barcode = line.EstraiCampoRecord(barcodeField);
            if (barcode.isEmpty())
                continue;
            const QString key = workOrderKey(barcode);
            // Zero means not found, since the lines recorded here are numbered from 2.
            if (const qsizetype first = workOrderLines.value(key))
                line.fail(text::format("la bolla di lavoro %s è già alla riga %d", abridged(barcode), first));
            workOrderLines.insert(key, line.number);
            // A file may begin with work orders: until its first article they take the one passed
            // in by the caller.
            file.records.emplace_back(readWorkOrder(line, file.lastArticle));
        }
    }
    // A file of articles alone, or with no records, needs no order and leaves it as it was.
    const auto isArticle = [](const auto& record) { return std::holds_alternative<ArticleRecord>(record); };
    if (!std::ranges::all_of(file.records, isArticle))
        file.order = readOrder(firstWorkOrder);
    return file;
}

} // namespace torvi
