/*
 * Keeps the lock of a definition as one of its rows, whose condition holds the scrambled key or
 * nothing. Setting and checking scramble the typed key in the same way, so the key itself is not
 * stored and only scrambled texts are compared.
 */
#include "query/definition/Lock.h"

#include <QCryptographicHash>

namespace torvi::query {
namespace {

// Stored locks depend on these.
constexpr char masks[] = {0x5A, 0x3C};

// Tells a missing lock row, nullopt, from one with an empty condition; lockOf needs the
// difference.
std::optional<QString> scrambledKeyOf(const Definition& definition)
{
    const auto lock = std::ranges::find(definition, RowKind::Lock, &DefinitionRow::Mostra);
    return lock == definition.end() ? std::nullopt : std::optional(lock->Condizione);
}

} // namespace

LockState lockOf(const Definition& definition)
{
    const auto key = scrambledKeyOf(definition);
    if (!key)
        return LockState::None;
    return key->isEmpty() ? LockState::Semplice : LockState::ConChiave;
}

void setLock(Definition& definition, LockState state, const QString& key)
{
    definition.removeIf([](const DefinitionRow& row) { return row.Mostra == RowKind::Lock; });
    if (state != LockState::None)
        appendRows(definition,
                   {{lockedQuery, RowKind::Lock, state == LockState::ConChiave ? CriptaChiave(key) : ""}});
}

std::optional<QString> faultOfKey(const QString& key)
{
    // The order matters: front() below needs a text that is not empty.
    if (key.isEmpty())
        return "Inserire una chiave";
    if (key.size() != keyLength)
        return "La chiave inserita deve essere composta da sei caratteri!";
    if (key.count(key.front()) == keyLength)
        return "Impossibile inserire una chiave con tutti i caratteri uguali!";
    return std::nullopt;
}

QString CriptaChiave(const QString& key)
{
    const QByteArray digest =
        QCryptographicHash::hash(masks[0] + key.toUtf8() + masks[1], QCryptographicHash::Sha256);
    QStringList numbers;
    // One digest byte is kept for each character, so six characters give six numbers. The cast
    // avoids negative numbers where char is signed.
    for (const char byte : digest.left(key.size()))
        numbers << QString::number(static_cast<quint8>(byte));
    return numbers.join(u' ');
}

bool ValidaChiave(const Definition& definition, const QString& key)
{
    // Without a lock row the left side is nullopt, which equals no text, so the result is false.
    return scrambledKeyOf(definition) == CriptaChiave(key);
}

} // namespace torvi::query
