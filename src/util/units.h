// The engine works in mm, N and N·mm; the boxes and the report show cm², cm⁴, kN and kN·m.
// Each conversion divides (or multiplies) by the exact power of ten, so the printed digits are
// those of the plain formula.
#pragma once

namespace vertan::units {

constexpr double SquareCentimetres(double squareMillimetres) {
    return squareMillimetres / 100;
}
constexpr double QuarticCentimetres(double quarticMillimetres) {
    return quarticMillimetres / 10000;
}
constexpr double Kilonewtons(double newtons) {
    return newtons / 1000;
}
constexpr double KilonewtonMetres(double newtonMillimetres) {
    return newtonMillimetres / 1000000;
}
constexpr double Newtons(double kilonewtons) {
    return kilonewtons * 1000;
}
constexpr double NewtonMillimetres(double kilonewtonMetres) {
    return kilonewtonMetres * 1000000;
}

}  // namespace vertan::units
