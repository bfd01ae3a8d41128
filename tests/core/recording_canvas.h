// A canvas that writes every call as one short text line, so a drawing can be compared with
// the coordinates, pens and fonts it must use.
#pragma once

#include <string>
#include <vector>

#include "drawing/canvas.h"

namespace vertan {

// Each drawing or setting call is formatted and passed to Add, so the log keeps the order of the
// calls, with settings standing before the shapes they apply to.
class RecordingCanvas : public Canvas {
  public:
    // The size is only reported back to the drawing code. Coordinates outside it are logged as
    // given, without clipping.
    explicit RecordingCanvas(int width = 458, int height = 417) : w_(width), h_(height) {}

    std::vector<std::string> log;

    int Width() const override { return w_; }
    int Height() const override { return h_; }

    void SetPenWidth(int width) override { Add("pen width " + std::to_string(width)); }
    void SetPenColor(Rgb c) override { Add("pen " + Colour(c)); }
    void SetBrushColor(Rgb c) override { Add("brush " + Colour(c)); }
    void SetFontName(std::string_view face) override { Add("font " + std::string(face)); }
    void SetFontSize(int points) override { Add("font size " + std::to_string(points)); }
    void SetFontColor(Rgb c) override { Add("font colour " + Colour(c)); }

    void FillRect(int x1, int y1, int x2, int y2) override { Add("fill" + Box(x1, y1, x2, y2)); }
    void Rectangle(int x1, int y1, int x2, int y2) override { Add("rect" + Box(x1, y1, x2, y2)); }
    void Ellipse(int x1, int y1, int x2, int y2) override { Add("ellipse" + Box(x1, y1, x2, y2)); }
    // Points follow in the order given: "polygon 0,0 10,0 10,5".
    void Polygon(std::span<const PixelPoint> points) override {
        std::string line = "polygon";
        for (const PixelPoint& p : points) line += " " + Pair(p.x, p.y);
        Add(line);
    }
    void MoveTo(int x, int y) override { Add("move " + Pair(x, y)); }
    void LineTo(int x, int y) override { Add("line " + Pair(x, y)); }
    // The text comes last and unquoted, so spaces inside it cannot be confused with the
    // coordinates.
    void TextOut(int x, int y, std::string_view text) override {
        Add("text " + Pair(x, y) + " " + std::string(text));
    }

    // The log without the pen, brush and font settings: just what was drawn.
    std::vector<std::string> Shapes() const {
        std::vector<std::string> out;
        for (const std::string& line : log)
            if (!IsSetting(line)) out.push_back(line);
        return out;
    }

    // The trailing space is part of each prefix, and "pen " covers both width and colour. A new
    // kind of setting needs its prefix here, or Shapes would return it as something drawn.
    static bool IsSetting(const std::string& line) {
        return line.starts_with("pen ") || line.starts_with("brush ") || line.starts_with("font ");
    }

  private:
    // Named colours keep expectations readable; any other is spelled out, as in "rgb(1,2,3)".
    static std::string Colour(Rgb c) {
        if (c == colours::kWhite) return "white";
        if (c == colours::kSilver) return "silver";
        if (c == colours::kGrey) return "grey";
        if (c == colours::kBlack) return "black";
        if (c == colours::kRed) return "red";
        return "rgb(" + std::to_string(c.r) + "," + std::to_string(c.g) + "," +
               std::to_string(c.b) + ")";
    }
    static std::string Pair(int x, int y) { return std::to_string(x) + "," + std::to_string(y); }
    // Begins with a space, unlike Pair, so callers pass the bare word: "rect" gives "rect 1,2
    // 3,4".
    static std::string Box(int x1, int y1, int x2, int y2) {
        return " " + Pair(x1, y1) + " " + Pair(x2, y2);
    }
    void Add(std::string line) { log.push_back(std::move(line)); }

    int w_, h_;
};

}  // namespace vertan
