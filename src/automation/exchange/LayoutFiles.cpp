/*
 * Lists a folder and keeps the layouts that belong to one order, asking the database when a longer
 * number could claim the name.
 */
#include "automation/exchange/LayoutFiles.h"

#include "session/helpers/Texts.h"

namespace torvi {
namespace {

// For order 123 and 12345_A.lay the extra digits are 45, so order 12345 is looked up, but not
// 1234. The caller must first check that the name starts with the number, or the search could
// begin past its end.
bool isOfAnotherOrder(db::Transaction& transaction, const QString& fileName, const QString& number)
{
    const auto start = fileName.begin() + number.size();
    const qsizetype moreDigits = std::find_if_not(start, fileName.end(), IsCifra) - start;
    return moreDigits > 0 &&
           transaction.first("select first 1 ID from ORDC where NDOCUMENTO = :number",
                             {{"number", number + fileName.mid(number.size(), moreDigits)}});
}

} // namespace

std::vector<files::Entry> layoutsOf(db::Transaction& transaction, const QString& number,
                                    const QString& folder)
{
    if (number.isEmpty())
        return {};
    std::vector<files::Entry> entries = files::list(folder);
    std::erase_if(entries, [&](const files::Entry& entry) {
        return !entry.isArchive() || !entry.name.startsWith(number, Qt::CaseInsensitive) ||
               !entry.name.endsWith(u".lay", Qt::CaseInsensitive) ||
               isOfAnotherOrder(transaction, entry.name, number);
    });
    return entries;
}

} // namespace torvi
