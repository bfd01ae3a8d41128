// Where the longitudinal bars lie: rows from top to bottom, left to right within a row.
#pragma once

#include <array>

namespace vertan {

struct BarCentre {
    double y = 0;  // across B from the left face, mm
    double z = 0;  // down H from the top face, mm
};

struct BarLayout {
    int n_row = 0;
    int n_col = 0;
    int ns = 0;  // bars placed; entries beyond ns are stale
    double step1 = 0;
    double step2 = 0;
    std::array<BarCentre, 900> bars{};
};

}  // namespace vertan
