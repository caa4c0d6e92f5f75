#pragma once

/// The descriptions that the code knows by id.
namespace ItemIdConstants {

inline constexpr int COIN_CURRENCY_ID = 1001;
inline constexpr int LIFE_CURRENCY_ID = 1002;
inline constexpr int STAR_CURRENCY_ID = 1003;
inline constexpr int PROMO_CASH_CURRENCY_ID = 1004;
inline constexpr int PAID_CASH_CURRENCY_ID = 1005;
inline constexpr int APPOINTMENT_COST_ID = 1010;

} // namespace ItemIdConstants
