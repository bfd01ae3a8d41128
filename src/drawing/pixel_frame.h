// Millimetres to pixels: the section centred in the picture at the drawing scale, and the
// truncation every coordinate goes through before it reaches the canvas.
#pragma once

namespace vertan {

// Coordinates are truncated towards zero. Absurd sizes (a huge section at a sane scale, a tiny
// one at a huge scale) are clamped first so the conversion is always defined and the canvas is
// never asked for coordinates its rasteriser cannot hold; NaN goes to 0.
inline constexpr double kPixelLimit = 1e6;

inline int Px(double v) {
    if (!(v == v)) return 0;
    if (v > kPixelLimit) return static_cast<int>(kPixelLimit);
    if (v < -kPixelLimit) return -static_cast<int>(kPixelLimit);
    return static_cast<int>(v);
}

struct PixelFrame {
    int W = 0, Hp = 0;  // picture size
    float k = 0;        // pixels per millimetre
    double left = 0, right = 0, top = 0, bottom = 0;

    PixelFrame(int width, int height, float scale, double H, double B)
        : W(width),
          Hp(height),
          k(scale),
          left(W / 2.0 - k * B / 2),
          right(W / 2.0 + k * B / 2),
          top(Hp / 2.0 - k * H / 2),
          bottom(Hp / 2.0 + k * H / 2) {}

    double X(double y) const { return left + k * y; }
    double Y(double z) const { return top + k * z; }
};

}  // namespace vertan
