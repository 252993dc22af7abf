/*
 * Turns records into lines of text, one cell for each column of the look, and gathers them in a
 * buffer that goes to a draft file in chunks. The constructor puts the headings first, add()
 * appends one line per record, and finish() must come last, since only it publishes the draft.
 * Each value passes through cell(), which deals with the separator inside it, and then through
 * fitted().
 */
#include "query/export/TextExport.h"

#include "platform/files/Paths.h"
#include "platform/text/Rtf.h"
#include "platform/text/Windows1252.h"
#include "session/helpers/Database.h"
#include "session/helpers/Texts.h"

namespace torvi::query {
namespace {

QString typeCode(const db::Field& field)
{
    switch (CodiceTipoCampo(field.type)) {
    case 1:
    case 2:
        return "I";
    case 3:
        return "S";
    case 4:
        return "N";
    case 5:
        return "D";
    case 6:
        return "T";
    case 7:
        return u'N' + QString::number(field.scale);
    case 8:
        return "TS";
    case 9:
        return u'A' + QString::number(field.size);
    case 12:
        return "M";
    default:
        return "X";
    }
}

QString EsportaRTFInChiaro(const QString& Valore)
{
    return text::plainFromRtf(QString(Valore).replace(u'´', u'\''));
}

QString SostituisciRitornoCapo(const QString& Valore, const QString& Tag)
{
    return Tag.isEmpty() ? Valore : RimpiazzaACapo(Valore, Tag, false);
}

} // namespace

TextExport::TextExport(const QString& path, db::Fields fields, Look columns, TextLayout layout)
    : path_(path), fields_(std::move(fields)), columns_(std::move(columns)), layout_(std::move(layout)),
      file_(files::resolve(path))
{
    if (layout_.headings)
        addHeadings();
    flush();
}

void TextExport::addHeadings()
{
    QStringList headings;
    for (const ColumnLook& column : columns_) {
        const db::Field& field = fields_[column.NCampo];
        QString heading = column.title();
        // A required field of type code 9 and size 27 with the title Nome becomes *A27_Nome.
        if (layout_.qualifiedHeadings)
            heading = (field.required ? "*" : "") + typeCode(field) + u'_' + heading;
        if (!heading.isEmpty())
            headings << fitted(withoutSeparator(heading), column.Dim);
    }
    pending_ += headings.join(layout_.separator) + "\r\n";
}

void TextExport::add(const db::Record& record)
{
    constexpr qsizetype chunkSize = 1 << 16;
    for (const ColumnLook& column : columns_) {
        pending_ += fitted(cell(record.value(column.NCampo), column), column.Dim);
        if (&column != &columns_.back())
            pending_ += layout_.separator;
    }
    pending_ += u"\r\n";
    // Checked after a whole record, so the buffer can pass 65536 characters by up to one line, and
    // memory stays bounded however many records come.
    if (pending_.size() > chunkSize)
        flush();
}

void TextExport::flush()
{
    if (!file_.write(text::toWindows1252(pending_)))
        files::failWriting(path_);
    pending_.resize(0);
}

void TextExport::finish()
{
    flush();
    if (!file_.publish())
        files::failWriting(path_);
}

QString TextExport::cell(const db::Value& value, const ColumnLook& column) const
{
    const db::Field& field = fields_[column.NCampo];
    // The marks go before the padding; removed afterwards, they would leave the cell narrower than
    // Dim.
    if (column.groups(field))
        return safeNumber(groupedNumber(value.number(), column.Raggruppa.grouping))
            .rightJustified(column.Dim);
    if (field.isNumber())
        return safeNumber(value.text());
    if (field.isBlob() && layout_.fullMemos)
        return withoutSeparator(fullMemo(value.text()));
    if (field.isBlob() || field.type == db::FieldType::Text)
        return withoutSeparator(SostituisciACapoConSpazio(value.text().left(column.Dim)));
    return withoutSeparator(value.text());
}

QString TextExport::fullMemo(const QString& stored) const
{
    QString memo = layout_.plainRtf ? EsportaRTFInChiaro(stored) : stored;
    return SostituisciRitornoCapo(memo.replace(u';', u','), layout_.lineBreakTag);
}

QString TextExport::withoutSeparator(QString value) const
{
    // Replacing the first character is enough to break up a longer separator. With a semicolon a;b
    // becomes a,b, and with a comma a,b becomes a b. An empty separator has no front() to read.
    if (!layout_.separator.isEmpty())
        value.replace(layout_.separator.front(), layout_.separator.front() == u',' ? u' ' : u',');
    return value;
}

// A number gives up the mark that the separator has taken, and keeps its value.
QString TextExport::safeNumber(QString number) const
{
    // Takes the dot as thousands mark and the comma as decimal mark: 1.234,56 becomes 1234.56
    // under a comma separator and 1234,56 under a dot. The dots go first, or the new decimal dot
    // would go with them.
    if (layout_.separator == u",")
        number.remove(u'.').replace(u',', u'.');
    else if (layout_.separator == u".")
        number.remove(u'.');
    return number;
}

QString TextExport::fitted(QString value, int width) const
{
    // leftJustified pads but does not cut, so a wider value makes its line longer.
    return layout_.fixedLength ? value.leftJustified(width) : TogliSpaziFinali(std::move(value));
}

} // namespace torvi::query
