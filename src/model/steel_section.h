// The chosen rolled profile's plate sizes (mm) and section properties (mm², mm⁴).
#pragma once

namespace vertan {

struct SteelSection {
    double bst = 0;   // flange width
    double sst = 0;   // web thickness
    double tst = 0;   // flange thickness
    double hwst = 0;  // web height between the flanges
    double hst = 0;   // total height, hwst + 2·tst
    double Fst = 0;   // catalogue area
    double Iy = 0;    // about the axis parallel to the flanges
    double Iz = 0;    // about the web axis
};

}  // namespace vertan
