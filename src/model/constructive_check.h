// The constructive checks of the section, by the number each has always had in
// `SectionStatus` (0: every check passes).
#pragma once

namespace vertan {

enum class ConstructiveCheck {
    kNone = 0,
    kBarDiameter = 1,       // bars thinner than the smallest diameter
    kCover = 2,             // cover of the corner bars thinner than a bar
    kFlangeToBarZ = 3,      // bar too close to the flange across H
    kFlangeToBarY = 4,      // bar too close to the flange across B
    kReinforcement = 5,     // steel and bars above the largest percentage
    kSlendernessZ = 6,      // slenderness about Z above the limit
    kSlendernessY = 7,      // slenderness about Y above the limit
    kHorizontalOffset = 8,  // corner offset a1 beyond a quarter of the side
    kVerticalOffset = 9,    // corner offset a2 beyond a quarter of the side
};

}  // namespace vertan
