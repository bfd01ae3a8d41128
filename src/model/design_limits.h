// The limits of the design rules that recur across the checks, the messages and the lists.
#pragma once

namespace vertan::limits {

inline constexpr double kMinCover = 15;                 // mm of concrete over a bar or the steel
inline constexpr double kMinBarDiameter = 12;           // mm
inline constexpr double kMaxReinforcementPercent = 15;  // steel and bars over B·H
inline constexpr double kMaxSlenderness = 80;           // L0 / i of the reduced section
inline constexpr double kStiffSlenderness = 14;         // up to it deflection is not counted
inline constexpr int kMaxBarsPerSide = 30;              // rows, bars in a row, gaps stored
inline constexpr double kMaxSteelFactor = 1.2;          // gamma_c of the profile steel
// mm between the accepted and the obtained compressed-zone height beyond which the second
// method found no equilibrium: converged scans end at or below 0.1 mm, a relation that jumps
// across a bar's outline ends tens of millimetres apart.
inline constexpr double kMaxHeightDelta = 1;

}  // namespace vertan::limits
