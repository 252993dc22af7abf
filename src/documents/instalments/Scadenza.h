/*
 * Holds one instalment's number, due date and amount; a vector makes a schedule.
 */
#pragma once

#include <QDate>

#include <vector>

namespace torvi {

struct TScadenza {
    int NumeroRata = 0;
    QDate DataScadenza;
    double ImportoRata = 0;
};
using ArrayOfScadenze = std::vector<TScadenza>;

} // namespace torvi
