#include "platform/tables/DBaseFile.h"

#include "platform/Error.h"
#include "platform/files/Draft.h"
#include "platform/text/Format.h"
#include "platform/text/Windows1252.h"

#include <shapefil.h>

namespace torvi::db {
namespace {

constexpr int longestName = 10;
constexpr int longestText = 254;
constexpr char windows1252Driver[] = "LDID/3";
constexpr char endOfFile[] = "\x1A";

struct Column {
    char type;
    int width;
    int decimals = 0;
};

Column columnFor(const Field& field)
{
    if (field.isNumber())
        return {'N', field.isInteger() ? 20 : 28, field.type == FieldType::Float ? 8 : field.scale};
    if (field.isDate())
        return {'D', 8};
    if (field.type == FieldType::Boolean)
        return {'L', 1};
    if (field.type == FieldType::Time)
        return {'C', 8};
    return {'C', field.size > 0 ? std::min(field.size, longestText) : longestText};
}

QString shortName(const QString& name, const QStringList& taken)
{
    QString candidate = name.left(longestName);
    for (int copy = 1; taken.contains(candidate, Qt::CaseInsensitive); ++copy)
        candidate = name.left(longestName - QString::number(copy).size()) + QString::number(copy);
    return candidate;
}

QByteArray stored(const Value& value, const Column& column)
{
    if (value.isNull())
        return " ";
    if (column.type == 'D')
        return value.date().toString(u"yyyyMMdd").toLatin1();
    if (column.type == 'L')
        return value.bigInteger() ? "T" : "F";
    if (column.type == 'C')
        return value.bytes().left(column.width);
    const QByteArray digits = value.as<qint64>() ? QByteArray::number(value.bigInteger())
                                                 : QByteArray::number(value.number(), 'f', column.decimals);
    if (digits.size() > column.width)
        throw Error(text::format("Il numero %s è troppo grande per una tabella DBF", value.text()));
    return digits.rightJustified(column.width);
}

/// Returns the size that the file must have, or -1 after a failure.
qint64 fill(DBFInfo* table, Dataset& rows)
{
    QStringList names;
    std::vector<Column> columns;
    for (const Field& field : rows.fields()) {
        names << shortName(field.name, names);
        const Column& column = columns.emplace_back(columnFor(field));
        if (DBFAddNativeFieldType(table, text::toWindows1252(names.back()), column.type, column.width,
                                  column.decimals) < 0)
            return -1;
    }
    // Each record is written as it is read; the header takes the count when the table is closed.
    int count = 0;
    for (; !rows.eof(); rows.next(), ++count) {
        for (int field = 0; field < rows.fieldCount(); ++field) {
            if (!DBFWriteAttributeDirectly(table, count, field,
                                           stored(rows.value(field), columns[field]).data()))
                return -1;
        }
    }
    return table->nHeaderLength + qint64{table->nRecordLength} * count;
}

} // namespace

void writeDBaseFile(const QString& path, Dataset& rows)
{
    const files::ScratchFolder scratch(path);
    const QString name = "table.dbf";
    std::unique_ptr<DBFInfo, decltype(&DBFClose)> table(
        DBFCreateEx(QFile::encodeName(scratch.path(name)), windows1252Driver), &DBFClose);
    // Written after each record, the end-of-file mark would cost a seek, and so a write, for every record.
    if (table)
        DBFSetWriteEndOfFileChar(table.get(), false);
    const qint64 size = table ? fill(table.get(), rows) : -1;
    table.reset(); // writes what is left, and does not tell of a failure
    QFile file(scratch.path(name));
    if (size < 0 || file.size() < size || !file.open(QFile::Append) || file.write(endOfFile) != 1 ||
        !file.flush())
        files::failWriting(path);
    file.close();
    scratch.publish(name);
}

} // namespace torvi::db
