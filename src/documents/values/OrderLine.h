#pragma once

#include "documents/values/NoteTags.h"
#include "platform/firebird/Transaction.h"

namespace torvi::documents {

/// The document row that a production was made for. Its operations throw when no kind of document has that
/// type of line.
struct OrderLine {
    QString lineType;
    int document = 0;
    int row = 0;

    struct Content {
        AgreedItem item; ///< The row's article, serial and quantity.
        QString note;
    };
    std::optional<Content> read(db::Transaction& transaction) const;
    /// Empty when there is no such row.
    QString note(db::Transaction& transaction) const { return read(transaction).value_or(Content()).note; }
    void writeNote(db::Transaction& transaction, const QString& note, const QString& failure) const;
};

} // namespace torvi::documents
