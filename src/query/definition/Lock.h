#pragma once

#include "query/definition/Definition.h"

/// A lock freezes the structure of a definition; its conditions can still be edited.
namespace torvi::query {

enum class LockState { None, Semplice, ConChiave };

constexpr int keyLength = 6;

LockState lockOf(const Definition& definition);
/// Adds, changes or removes the lock row; only `ConChiave` uses the key.
void setLock(Definition& definition, LockState state, const QString& key = {});

/// Why a text cannot be a key; nothing when it can.
std::optional<QString> faultOfKey(const QString& key);
/// One number from 0 to 255 for each character. The key cannot be worked back from them.
QString CriptaChiave(const QString& key);
bool ValidaChiave(const Definition& definition, const QString& key);

} // namespace torvi::query
