// The least longitudinal bar reinforcement of a compressed member (SP 63.13330.2018, 8.3.4):
// 0,1 % of the concrete section for a slenderness l0/i up to 17, 0,25 % from 87, in proportion
// between. The slenderness is that of the concrete rectangle about the axis where it is larger.
#pragma once

#include "model/project_state.h"

namespace vertan {

inline constexpr double kLeastBarPercentStocky = 0.1;    // l0/i ≤ 17
inline constexpr double kLeastBarPercentSlender = 0.25;  // l0/i ≥ 87
inline constexpr double kStockySlenderness = 17;
inline constexpr double kSlenderSlenderness = 87;

// The least percentage of bars, As,tot / (B·H) · 100, for a slenderness l0/i.
double MinimumBarPercentage(double slenderness);

// l0/i of the concrete rectangle B × H (i = side / √12), the larger of the two axes. Throws
// ConversionError on a text that is not a number.
double ConcreteSlenderness(const ProjectState& p);

// The percentage of bars of the laid-out section: the bars placed over B·H.
double BarPercentage(const ProjectState& p);

}  // namespace vertan
