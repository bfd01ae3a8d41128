// The limits of the design rules that recur across the checks, the messages and the lists.
#pragma once

namespace vertan::limits {

inline constexpr double kMinCover = 15;                 // mm of concrete over a bar or the steel
inline constexpr double kMinBarDiameter = 12;           // mm
inline constexpr double kMaxReinforcementPercent = 15;  // steel and bars over B·H
inline constexpr double kMaxSlenderness = 80;           // L0 / i of the reduced section
inline constexpr double kStiffSlenderness = 14;         // up to it deflection is not counted
inline constexpr int kMaxBarsPerSide = 30;              // rows, bars in a row, gaps stored

}  // namespace vertan::limits
