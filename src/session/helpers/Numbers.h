#pragma once

#include <QString>

namespace torvi {

/// Rounds half away from zero, to 0-9 decimals. A value a hair below the half goes up too.
double Arrotonda(int Decimali, long double Valore);

// With thousands separators; zero is written as nothing.
QString FormattaNumeroIntero(double Valore);
QString FormattaNumeroDecimali(double Valore);

} // namespace torvi
