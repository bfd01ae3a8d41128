// Shared pieces of the fuzz targets: a canvas that only checks what it is given, the split of
// an input into text fields, and the verdict on an exception.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "drawing/canvas.h"
#include "drawing/pixel_frame.h"
#include "util/errors.h"

namespace vertan::fuzz {

[[noreturn]] inline void Fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "%s: %.*s\n", what, static_cast<int>(detail.size()), detail.data());
    std::abort();
}

// A canvas of the picture's size that draws nothing and insists on coordinates the program's
// truncation can produce.
class CheckingCanvas : public Canvas {
  public:
    int Width() const override { return 458; }
    int Height() const override { return 417; }
    void SetPenWidth(int) override {}
    void SetPenColor(Rgb) override {}
    void SetBrushColor(Rgb) override {}
    void SetFontName(std::string_view) override {}
    void SetFontSize(int) override {}
    void SetFontColor(Rgb) override {}
    void FillRect(int x1, int y1, int x2, int y2) override { Points({x1, y1, x2, y2}); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Points({x1, y1, x2, y2}); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Points({x1, y1, x2, y2}); }
    void Polygon(std::span<const PixelPoint> points) override {
        for (const PixelPoint& p : points) Points({p.x, p.y});
    }
    void MoveTo(int x, int y) override { Points({x, y}); }
    void LineTo(int x, int y) override { Points({x, y}); }
    void TextOut(int x, int y, std::string_view text) override {
        Points({x, y});
        if (text.size() > 400) Fail("dimension text too long", text);
        if (text.find("INF") != text.npos || text.find("NAN") != text.npos)
            Fail("a non-finite dimension drawn", text);
    }

  private:
    static void Points(std::initializer_list<int> values) {
        for (int v : values)
            if (v > kPixelLimit || v < -kPixelLimit) Fail("coordinate beyond the pixel limit");
    }
};

// The input as lines (LF-separated); lines past the end read as empty texts.
class Fields {
  public:
    explicit Fields(std::string_view data) {
        size_t start = 0;
        while (start <= data.size()) {
            size_t end = data.find('\n', start);
            if (end == std::string_view::npos) end = data.size();
            lines_.emplace_back(data.substr(start, end - start));
            start = end + 1;
        }
    }
    std::string Next() { return next_ < lines_.size() ? lines_[next_++] : std::string(); }

  private:
    std::vector<std::string> lines_;
    size_t next_ = 0;
};

// A file of this process for saving and reading back, in the working directory (scripts/fuzz.sh
// runs the targets in a scratch folder in memory and removes it afterwards).
inline std::filesystem::path ScratchFile() {
    static const std::filesystem::path path =
        std::filesystem::current_path() / ("vertan-fuzz-" + std::to_string(::getpid()) + ".Vertan");
    static const struct Remover {
        ~Remover() {
            std::error_code ec;
            std::filesystem::remove(path, ec);
        }
    } remover;
    return path;
}

// Texts that survive the Windows-1251 file unchanged and stay one line.
inline bool PlainAscii(std::string_view s) {
    for (char c : s)
        if (c < 0x20 || c > 0x7e) return false;
    return true;
}

// The errors a command may end with; anything else escaping the engine is a bug.
inline bool KnownError(const std::exception& e) {
    return dynamic_cast<const ConversionError*>(&e) || dynamic_cast<const ArithmeticError*>(&e) ||
           dynamic_cast<const ScanError*>(&e) || dynamic_cast<const FileError*>(&e);
}

}  // namespace vertan::fuzz
