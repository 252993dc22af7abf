/*
 * Turns a typed account into its zero-filled code and looks it up in PCONTI, falling back from
 * sub-account to account to group, and converts between stored codes and the values or texts that
 * stand for them. decodeAccount relies on splitLevels for the padding, since the lookups compare
 * whole codes.
 */
#include "warehouse/accounting/Accounts.h"

#include "platform/firebird/Transaction.h"

#include <array>

namespace torvi::accounting {
namespace {

constexpr std::array levelWidths = {2, 3, 6};

// Each begins with its code.
constexpr const char* natures[] = {"CO - Conto d'ordine", "EC - Economico Costo", "ER - Economico Ricavo",
                                   "PA - Patrimoniale Attivo", "PP - Patrimoniale Passivo"};

/// The three levels, each zero-filled or empty.
QStringList splitLevels(const QString& typed)
{
    QStringList levels(levelWidths.size());
    size_t level = 0;
    for (const QChar character : typed) {
        const bool separates = character == u' ' || character == u'.';
        if (!separates)
            levels[level] += character;
        // A separator closes a level that has something in it, and a digit closes the level it
        // fills. "1.2.3" and "01002000003" thus give the same levels, and in "01.002" the dot
        // after the full "01" finds the next level empty and is skipped.
        if (separates ? levels[level].isEmpty() : levels[level].size() < levelWidths[level])
            continue;
        if (++level == levelWidths.size())
            break;
    }
    for (level = 0; level < levelWidths.size(); ++level) {
        // An empty level stays empty, so "1.2" joins to "01002", the code of an account, and not
        // to a sub-account of zeros.
        if (!levels[level].isEmpty())
            levels[level] = levels[level].rightJustified(levelWidths[level], u'0');
    }
    return levels;
}

} // namespace

DecodedAccount decodeAccount(db::Connection& database, const QString& typed)
{
    const QStringList levels = splitLevels(typed);
    const DecodedAccount group{true, levels[0] + "***"};
    const DecodedAccount account{true, levels[0] + levels[1] + "******"};
    db::Transaction transaction(database, db::mask::serverDefault);
    db::Statement lookup(transaction, "select DESCRIZIONE, TIPO from PCONTI where CODICE = :code");

    // The row's TIPO, not the number of levels typed, decides which form is returned.
    if (const auto row = lookup.first({{"code", levels.join(QString())}})) {
        switch (accountKind(row->integer("TIPO"))) {
        case TTipoConto::Group:
            return group;
        case TTipoConto::Account:
            return account;
        case TTipoConto::SubAccount:
            return {true, levels.join(QString()), row->text("DESCRIZIONE")};
        case TTipoConto::None:
            return {};
        }
    }
    // For "1.2.3" without a row of its own, "01002" is tried and then "01". Here the existence of
    // the row is enough and TIPO is not looked at.
    if (lookup.first({{"code", levels[0] + levels[1]}}))
        return account;
    return lookup.first({{"code", levels[0]}}) ? group : DecodedAccount{false, "**"};
}

QString natureText(const QString& code)
{
    // The search compares the code with the one each text begins with, so "EC" finds "EC -
    // Economico Costo".
    const auto* found = std::ranges::find(natures, code, natureCode);
    return found == std::end(natures) || code.isEmpty() ? QString() : *found;
}

QString natureCode(const QString& text)
{
    // The whole text must match: "EC" alone gives an empty result.
    return std::ranges::any_of(natures, [&](const char* nature) { return text == nature; }) ? text.first(2)
                                                                                            : QString();
}

qint16 storedLevel(TTipoConto kind)
{
    // Stored levels start at 1 and the enumeration at 0, so SubAccount, 2, is stored as 3.
    return static_cast<qint16>(kind < TTipoConto::None ? static_cast<int>(kind) + 1 : -1);
}

TTipoConto accountKind(int storedLevel)
{
    // The range is tested before the cast, so -1, 0 and 4 all become None.
    return storedLevel >= 1 && storedLevel <= 3 ? static_cast<TTipoConto>(storedLevel - 1) : TTipoConto::None;
}

QString vatPeriodText(VatPeriod period)
{
    return period == VatPeriod::Monthly ? "M" : period == VatPeriod::Quarterly ? "T" : "";
}

VatPeriod vatPeriodOf(const QString& text)
{
    return text == u"M" ? VatPeriod::Monthly : text == u"T" ? VatPeriod::Quarterly : VatPeriod::None;
}

} // namespace torvi::accounting
