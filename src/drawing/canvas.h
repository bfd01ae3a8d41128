// The drawing surface the section drawing is made on: a persistent bitmap that keeps its pen,
// brush and font settings between operations. The windowing layer paints on an image; tests
// record the calls.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace vertan {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

namespace colours {
inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kSilver{192, 192, 192};
inline constexpr Rgb kGrey{128, 128, 128};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kRed{255, 0, 0};
}  // namespace colours

struct PixelPoint {
    int x = 0, y = 0;
    friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

class Canvas {
public:
    virtual ~Canvas() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;

    virtual void SetPenWidth(int width) = 0;
    virtual void SetPenColor(Rgb colour) = 0;
    virtual void SetBrushColor(Rgb colour) = 0;
    virtual void SetFontName(std::string_view face) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void SetFontColor(Rgb colour) = 0;

    // Fills with the brush, no outline; (x2, y2) is exclusive.
    virtual void FillRect(int x1, int y1, int x2, int y2) = 0;
    // Pen outline, brush fill.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Ellipse(int x1, int y1, int x2, int y2) = 0;
    virtual void Polygon(std::span<const PixelPoint> points) = 0;
    virtual void MoveTo(int x, int y) = 0;
    virtual void LineTo(int x, int y) = 0;
    // Text with its top-left corner at (x, y), on a background of the brush colour.
    virtual void TextOut(int x, int y, std::string_view utf8) = 0;
};

}  // namespace vertan
