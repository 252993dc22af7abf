#pragma once

#include "documents/DocumentKind.h"
#include "platform/firebird/Transaction.h"

namespace torvi::documents {

/// The numbers that the documents of one line already have.
class UsedNumbers {
public:
    UsedNumbers(db::Transaction& transaction, DocumentKind kind, QString line);

    // The last in text order of each length, the longest first. An unnumbered document gives an empty text.
    QStringList lastOfYear(int year) const;
    QStringList lastOfDay(QDate day) const;

    /// Null when no document of the line is dated.
    QDate latestDay() const;
    bool contains(int year, const QString& number) const;
    bool anyStartsWith(const QString& beginning) const;

private:
    QString key(int year, qsizetype length) const;

    db::Transaction& transaction_;
    QString table_;
    QString line_;
};

} // namespace torvi::documents
