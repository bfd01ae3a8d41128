// The section at true size, in millimetres, for a drawing file: what the picture shows, with
// nothing rounded to pixels. The chains keep the picture's lengths; where the picture places
// something a number of pixels away from the section (the chains, the axes' overshoot, the
// texts), the figure places it as far at the picture's scale, so the file looks like the
// picture.
#pragma once

#include <string>
#include <vector>

#include "drawing/dimension_chains.h"
#include "drawing/section_drawing.h"

namespace vertan {

// A point of the section: y across B from the left face, z down H from the top face.
struct FigurePoint {
    double y = 0, z = 0;
    friend bool operator==(const FigurePoint&, const FigurePoint&) = default;
};

struct FigureBar {
    FigurePoint centre;
    double diameter = 0;
};

// One dimension of a chain: its ends along the chain's side and the length it writes.
struct FigureDimension {
    double p1 = 0, p2 = 0;
    std::string text;
};

struct SectionFigure {
    double H = 0, B = 0;
    // The I-beam outline, 21 points; the last repeats the first. Each fillet of radius s is two
    // straight edges meeting at its 45° point, as on the picture.
    std::vector<FigurePoint> steel;
    std::vector<FigureBar> bars;
    std::vector<FigureDimension> bottom, right, top, left;
    // Millimetres per pixel of the picture: 1/k.
    double pixel = 1;
};

// `in.k` is the picture's scale; a zero scale gives one millimetre per pixel. Throws
// ArithmeticError where the picture's update would (a length that overflows).
SectionFigure SectionFigureOf(const DrawingInput& in);

}  // namespace vertan
