#pragma once

#include "query/engine/IBFQuer.h"

class QWidget;

namespace torvi::query {

/// What a key that writes a condition works on.
struct ConditionTarget {
    QWidget* window;
    const TIBFQuerForm& engine;
    const Definition& definition;
    const DefinitionRow& row;
};

struct ConditionKey {
    Qt::Key key;
    const char* legend;
    /// The row's new condition; nothing when the operator cancels.
    std::optional<QString> (*condition)(const ConditionTarget& target);
    bool needsUnlocked = false;
    /// The operator goes on typing after it.
    bool opensEditor = false;
};

/// F4 to F10.
const std::vector<ConditionKey>& conditionKeys();

} // namespace torvi::query
