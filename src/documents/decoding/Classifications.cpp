/*
 * Looks up one classification row by its text, in the table of the given level.
 */
#include "documents/decoding/Classifications.h"

#include "platform/text/Format.h"

namespace torvi::documents {

std::optional<TClassifRecord> Classifications::find(int level, const QString& text, std::optional<int> parent,
                                                    Key key) const
{
    // Table and column names cannot be bound as parameters, so they are formatted into the SQL,
    // while the searched text and parent code are bound.
    const auto row = session_->IBTransaction1.first(
        text::format(
            "select CODICE, DESCRIZIONE, DESCRIZIONE1, DESCRIZIONE2 from CLASSIFICAZIONE%d where %s = :text%s",
            level, key == Key::Description ? "DESCRIZIONE" : "DESCRIZIONE1",
            parent ? " and CODICECOLLEGAMENTO = :parent" : ""),
        {{"text", text}, {"parent", parent}});
    if (!row)
        return std::nullopt;
    return TClassifRecord{row->integer(0), row->text(1), row->text(2), row->text(3)};
}

} // namespace torvi::documents
