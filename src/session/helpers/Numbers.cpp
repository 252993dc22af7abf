/*
 * Rounds amounts and formats them for display, with zero shown as blank.
 */
#include "session/helpers/Numbers.h"

#include "platform/Error.h"
#include "platform/text/Format.h"
#include "platform/text/Italian.h"

#include <cmath>

namespace torvi {

double Arrotonda(int Decimali, long double Valore)
{
    // Stored amounts were rounded with this constant, so it must not become 0.5.
    constexpr long double half = 0.5000001L;
    constexpr int mostDecimals = 9;
    if (Decimali > mostDecimals)
        throw Error(text::format("Impossibile arrotondare a %d decimali", Decimali));

    const double scale = std::pow(10.0, std::max(Decimali, 0));
    // For 1.005 at 2 decimals, about 100.49999999999999 + 0.5000001 truncates to 101, which gives
    // 1.01. Negative decimals count as 0.
    const long double units = std::trunc(Valore * scale + (Valore >= 0 ? half : -half));
    // Written as a negation so that NaN is refused too.
    if (!(std::abs(units) < 0x1p63L))
        throw Error("Valore troppo grande per essere arrotondato");
    // A plain zero replaces the negative zero that -0.001 would leave at 2 decimals.
    return units == 0 ? 0.0 : static_cast<double>(units) / scale;
}

QString FormattaNumeroIntero(double Valore)
{
    return Valore == 0 ? QString() : text::grouped(Valore, 0);
}

QString FormattaNumeroDecimali(double Valore)
{
    return Valore == 0 ? QString() : text::grouped(Valore, 2);
}

} // namespace torvi
