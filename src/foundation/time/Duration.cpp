/*
 * Scales a duration by a factor, giving zero for NaN.
 */
#include "foundation/time/Duration.h"

#include <cmath>

Duration Duration::operator*(double factor) const {
    constexpr auto Limit = static_cast<double>(MaxTicks);
    const double ticks = static_cast<double>(ticks_) * factor;
    // Clamping comes before rounding, because `std::llround` gives no dependable result beyond its
    // range.
    return std::isnan(ticks) ? Duration() : Duration(std::llround(std::clamp(ticks, -Limit, Limit)));
}
