#pragma once

#include <QDate>
#include <QStringList>

#include <variant>
#include <vector>

/// The text file in which a customer sends one order: its articles, its work orders and the hides for them.
/// After a header line, each line is a record of ';'-separated fields, whose second is the record's type.
namespace torvi {

/// Type "0". It describes the work orders that follow it.
struct ArticleRecord {
    QString line;
    QString code, description, model;
    /// One for each size field, empty where the field is. In tenths: 38 is "380", 38½ is "385".
    QStringList sizes;
};

struct SizeQuantity {
    QString size;
    int quantity = 0;
};

/// Type "4".
struct WorkOrderRecord {
    QString line;
    QString number, barcode;
    ArticleRecord article;
    std::vector<SizeQuantity> quantities;
};

/// Type "1".
struct HideRecord {
    QString line;
    QString code, description, unit;
    double quantity = 0;
    QStringList workOrderNumbers;
};

struct CustomerOrder {
    QString number;
    QDate date;

    bool operator==(const CustomerOrder&) const = default;
};

struct WorkOrderFile {
    using Record = std::variant<ArticleRecord, WorkOrderRecord, HideRecord>;

    CustomerOrder order;
    std::vector<Record> records;
    /// Still in force at the top of the next file.
    ArticleRecord lastArticle;
};

/// A file as it came: in the Windows code page, or in UTF-8 after that encoding's mark.
struct ReceivedText {
    QString text;
    bool isUtf8 = false;
};

/// Throws for a file in UTF-16 or with NUL bytes, which is no text of the customer's, and for UTF-8 that its
/// mark promises and its bytes break.
ReceivedText decodeWorkOrderFile(const QByteArray& received);
/// In the encoding that the file came in.
QByteArray encodeAsReceived(const QString& text, bool isUtf8);
/// What the file becomes once normalised: its text in the encoding that it came in, unless that would read
/// otherwise (a text of Windows-1252 that begins with the bytes of the UTF-8 mark), and then as it came.
QByteArray writtenBack(const QByteArray& received, const QString& normalised, bool isUtf8);

/// A record or a value as the log quotes it: a long one is cut, and says how long it was, so that one field
/// of megabytes cannot fill the window.
QString abridged(const QString& text);

/// What tells one work order from another, as the database compares barcodes: blanks at the end do not count.
QString workOrderKey(const QString& barcode);

/// Drops the quotes, makes one blank of each line break between them, and ends every line with CR LF.
/// Throws when a quote is never closed.
QString NormalizzaFile(const QString& content);

/// Reads a whole normalised file, or throws at its first bad date, quantity or missing size label, and at a
/// work order that it has already brought.
WorkOrderFile readWorkOrderFile(const QString& normalised, const ArticleRecord& previousArticle = {});

} // namespace torvi
