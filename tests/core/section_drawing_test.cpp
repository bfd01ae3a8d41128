// The section drawing: the scale, the pixel positions of concrete, bars, steel, axes and the
// dimension chains, and the order of the canvas calls. Expected pixels are worked out by hand
// from the mapping X(y) = W/2 − k·B/2 + k·y, Y(z) = Hp/2 − k·H/2 + k·z, truncated.
#include "drawing/section_drawing.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "drawing/dimension_segments.h"
#include "recording_canvas.h"
#include "util/errors.h"

namespace vertan {
namespace {

using Lines = std::vector<std::string>;

TEST(DrawingScale, TakesTheSmallestCandidateInSinglePrecision) {
    const struct {
        const char* name;
        double H, B, hst, b;
        float k;
    } cases[] = {
        {"square section, steel smaller: height governs", 1000, 1000, 400, 370, 0.307f},
        {"wider than high: width governs", 500, 1000, 400, 370, 0.348f},
        {"steel taller than the concrete", 1000, 1000, 2000, 300, 0.1535f},
        {"flange wider than the concrete", 1000, 1000, 400, 2000, 0.174f},
        {"negative height draws what the numbers say", -1000, 1000, 400, 370, -0.307f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DrawingScale(458, 417, c.H, c.B, c.hst, c.b), c.k);
    }
    // 0.307 in single precision is 0.30700001…: the value the pixel figures below rely on.
    EXPECT_GT(static_cast<double>(DrawingScale(458, 417, 1000, 1000, 400, 370)), 0.307);
}

TEST(DrawingScale, AZeroSizeIsAnArithmeticFault) {
    const double sizes[][4] = {
        {0, 1000, 400, 370}, {1000, 0, 400, 370}, {1000, 1000, 0, 370}, {1000, 1000, 400, 0}};
    for (const auto& s : sizes) {
        SCOPED_TRACE(testing::Message() << s[0] << " " << s[1] << " " << s[2] << " " << s[3]);
        EXPECT_THROW(DrawingScale(458, 417, s[0], s[1], s[2], s[3]), ArithmeticError);
    }
}

TEST(BlankPicture, FillsWhiteThenFramesWithTheCurrentPen) {
    RecordingCanvas c;
    BlankPicture(c);
    EXPECT_EQ(c.log, (Lines{"brush white", "fill 0,0 458,417", "rect 0,0 458,417"}));
}

TEST(IBeamOutline, FilletsAreCutAtTheirRoundedFortyFiveDegreePoint) {
    // s = 25 at k = 0.307: R = 7.675, F = RoundDecimals(2.2476, 0) = 2. With b = 384 the web
    // faces lie at xr = 162.78 and xl = 155.11, so xr + F = 164.78 and xl − F = 153.11 show
    // that F was rounded (2.2476 unrounded would give 165 and 152).
    const auto p = IBeamOutline(100, 50, 25, 358, 384, 20, 25, 0.307f);
    const PixelPoint expected[21] = {
        {100, 50},  {217, 50},  {217, 56},  {170, 56},  {164, 58},  {162, 63},  {162, 158},
        {164, 164}, {170, 166}, {217, 166}, {217, 172}, {100, 172}, {100, 166}, {147, 166},
        {153, 164}, {155, 158}, {155, 63},  {153, 58},  {147, 56},  {100, 56},  {100, 50}};
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p[i], expected[i]);
    }
}

// H = B = 1000 in the 458 × 417 picture at k = 0.307f: left = 75.4999944, top = 54.9999944,
// right = 382.5000056, bottom = 362.0000056.
struct SquareSection : testing::Test {
    BarLayout layout;
    std::array<double, 30> gapZ{};
    DrawingInput in;
    RecordingCanvas canvas;

    SquareSection() {
        in.k = 0.307f;
        in.H = in.B = 1000;
        in.da = 40;
        in.a2 = 60;
        in.b = 300, in.t = 20, in.hw = 260, in.s = 12;
        in.layout = &layout;
        in.gapZ = &gapZ;
    }
    PixelFrame Frame() const { return PixelFrame(458, 417, in.k, in.H, in.B); }

    // The texts one chain wrote, told apart by where each routine puts them.
    Lines ChainTexts(char side) const {
        Lines out;
        for (const std::string& line : canvas.log) {
            int x = 0, y = 0;
            char text[64] = {};
            if (std::sscanf(line.c_str(), "text %d,%d %63s", &x, &y, text) != 3) continue;
            const bool match = (side == 'b' && y == 382) || (side == 't' && y == 5) ||
                               (side == 'r' && x == 437) || (side == 'l' && x == 0);
            if (match) out.push_back(text);
        }
        return out;
    }
};

TEST_F(SquareSection, DrawsConcreteBarsSteelAndAxesWithTheirPensInOrder) {
    layout.n_row = layout.n_col = 2;
    layout.ns = 1;
    layout.bars[0] = {60, 60};
    DrawSection(canvas, in);
    // The float scale moves the top edge to 54, not 55, and the axis start to 34.
    const Lines expected = {
        "brush silver",
        "pen width 2",
        "pen black",
        "rect 75,54 382,362",
        "brush grey",
        "pen width 1",
        "pen black",
        "ellipse 87,67 100,79",
        "brush grey",
        "pen width 1",
        "pen black",
        "polygon 183,162 275,162 275,168 234,168 231,169 230,171 230,244 231,246 234,247 "
        "275,247 275,254 183,254 183,247 223,247 226,246 227,244 227,171 226,169 223,168 "
        "183,168 183,162",
        "brush white",
        "pen red",
        "pen width 1",
        "font colour red",
        "font Tahoma",
        "font size 10",
        "move 229,34",
        "line 229,382",
        "move 55,208",
        "line 402,208",
        "text 234,32 Z",
        "text 234,364 Z",
        "text 59,188 Y",
        "text 390,188 Y"};
    ASSERT_GE(canvas.log.size(), expected.size());
    EXPECT_EQ(Lines(canvas.log.begin(), canvas.log.begin() + expected.size()), expected);
}

TEST_F(SquareSection, AnUpdateDrawsInTheDesignedOrderAndEndsWithAThinBlackPen) {
    // Blank frame, concrete, bars, steel over them, axes with labels, then 3 + 3 + 3 + 3 chain
    // segments of five lines and a text each.
    layout.n_row = layout.n_col = 2;
    layout.ns = 2;
    BlankPicture(canvas);
    DrawSection(canvas, in);
    std::string kinds;
    for (const std::string& line : canvas.Shapes()) kinds += line.substr(0, line.find(' ')) + " ";
    std::string expected =
        "fill rect rect ellipse ellipse polygon move line move line text text text text ";
    for (int i = 0; i < 12; ++i)
        expected += "move line move line move line move line move line text ";
    EXPECT_EQ(kinds, expected);
    ASSERT_GE(canvas.log.size(), 2u);
    EXPECT_EQ(Lines(canvas.log.end() - 2, canvas.log.end()), (Lines{"pen width 1", "pen black"}));
}

TEST_F(SquareSection, ChainsWriteTheirLengthsSegmentBySegment) {
    // The bottom chain reads the first n_col bar entries as they are, here with a bar of a
    // lower row third; the right chain builds rows from a2 and the gaps, a negative one too.
    layout.n_col = 3;
    layout.n_row = 4;
    layout.ns = 3;
    layout.bars[0] = {60, 60};
    layout.bars[1] = {500, 60};
    layout.bars[2] = {60, 500};
    gapZ[0] = 440, gapZ[1] = -50, gapZ[2] = 300;
    in.b = 370, in.hw = 358, in.t = 20;
    DrawSection(canvas, in);
    EXPECT_EQ(ChainTexts('b'), (Lines{"60", "440", "-440", "940"}));
    EXPECT_EQ(ChainTexts('r'), (Lines{"60", "440", "-50", "300", "250"}));
    EXPECT_EQ(ChainTexts('t'), (Lines{"370", "315", "315"}));
    EXPECT_EQ(ChainTexts('l'), (Lines{"398", "301", "301"}));
}

TEST_F(SquareSection, EachSegmentRoutinePlacesItsLinesTicksAndText) {
    // One segment from 0 to 60 mm: x1 = 75.50, x2 = 93.92; y1 = 55.00, y2 = 73.42.
    const struct {
        const char* name;
        void (*routine)(Canvas&, const PixelFrame&, double, double);
        Lines shapes;
    } cases[] = {
        {"bottom",
         DimensionBottom,
         {"move 75,372", "line 75,407", "move 93,372", "line 93,407", "move 70,402", "line 98,402",
          "move 70,407", "line 80,397", "move 88,407", "line 98,397", "text 79,382 60"}},
        {"top",
         DimensionTop,
         {"move 75,44", "line 75,20", "move 93,44", "line 93,20", "move 70,25", "line 98,25",
          "move 70,30", "line 80,20", "move 88,30", "line 98,20", "text 79,5 60"}},
        {"right",
         DimensionRight,
         {"move 392,54", "line 432,54", "move 392,73", "line 432,73", "move 427,49", "line 427,78",
          "move 422,49", "line 432,59", "move 422,68", "line 432,78", "text 437,59 60"}},
        {"left",
         DimensionLeft,
         {"move 65,54", "line 25,54", "move 65,73", "line 25,73", "move 30,49", "line 30,78",
          "move 35,49", "line 25,59", "move 35,68", "line 25,78", "text 0,59 60"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingCanvas rc;
        c.routine(rc, Frame(), 0, 60);
        EXPECT_EQ(rc.Shapes(), c.shapes);
        const Lines settings = {"pen width 1", "pen black",   "pen width 2", "font colour black",
                                "font Tahoma", "brush white", "font size 8"};
        Lines got;
        std::copy_if(rc.log.begin(), rc.log.end(), std::back_inserter(got),
                     RecordingCanvas::IsSetting);
        EXPECT_EQ(got, settings);
    }
}

TEST_F(SquareSection, ANegativeLengthKeepsItsMinusSign) {
    RecordingCanvas rc;
    DimensionBottom(rc, Frame(), 100, 40);
    EXPECT_EQ(rc.log.back(), "text 91,382 -60");  // X(70) − 5 = 91.99
}

TEST(DimensionChains, EveryWrittenLengthStaysInsideThePicture) {
    // A section whose width fills the picture puts the side chains' numbers beyond its edges
    // (left of x = 0, right of x = 458); a tall one puts no text outside and keeps every place.
    const struct {
        const char* name;
        double H, B;
        int movedTexts;
    } cases[] = {{"800 x 1400: width governs", 800, 1400, 6}, {"1400 x 800", 1400, 800, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BarLayout layout;
        layout.n_col = layout.n_row = layout.ns = 2;
        layout.bars[0] = {60, 60};
        layout.bars[1] = {c.B - 60, 60};
        std::array<double, 30> gapZ{};
        gapZ[0] = c.H - 120;
        DrawingInput in;
        in.H = c.H, in.B = c.B, in.a2 = 60, in.da = 25;
        in.b = 370, in.hw = 360, in.t = 20, in.s = 12;
        in.k = DrawingScale(458, 417, in.H, in.B, in.hw + 2 * in.t, in.b);
        in.layout = &layout;
        in.gapZ = &gapZ;
        RecordingCanvas moved;
        DrawSection(moved, in);
        const PixelFrame f(458, 417, in.k, in.H, in.B);
        int texts = 0, changed = 0;
        for (const std::string& line : moved.log) {
            int x = 0, y = 0;
            char text[64] = {};
            if (std::sscanf(line.c_str(), "text %d,%d %63s", &x, &y, text) != 3) continue;
            ++texts;
            const int width = 6 * static_cast<int>(std::strlen(text)) + 1;
            EXPECT_GE(x, 0) << line;
            EXPECT_LE(x + width, 458) << line;
            EXPECT_GE(y, 0) << line;
            EXPECT_LE(y + 13, 417) << line;
            // The side chains' texts belong at x = left − 75 and right + 55.
            if (std::strlen(text) > 1 && (x != Px(f.left - 75) && x != Px(f.right + 55)) &&
                (y != 5 && y != 382))
                ++changed;
        }
        EXPECT_EQ(texts, 4 + 4 * 3);  // the axis letters, then three segments a chain
        EXPECT_EQ(changed, c.movedTexts);
    }
}

TEST(DimensionChains, EndsAreRoundedToOneDecimalExceptTheEnteredFarEnds) {
    // At k = 1 with B = 300.04 and H = 301.04: left = 78.98, top = 57.98. The bottom and right
    // chains end at the rounded 300.0 / 301.0 (x 378.98, y 358.98); the top and left chains at
    // the exact 300.04 / 301.04 (x 379.02, y 359.02).
    DrawingInput in;
    in.k = 1;
    in.B = 300.04;
    in.H = 301.04;
    in.b = 100, in.hw = 100, in.t = 10, in.s = 10, in.da = 20;
    RecordingCanvas c;
    DrawSection(c, in);
    auto has = [&](const std::string& line) {
        return std::find(c.log.begin(), c.log.end(), line) != c.log.end();
    };
    EXPECT_TRUE(has("move 378,369") && has("line 378,407")) << "bottom chain far end";
    EXPECT_TRUE(has("move 379,47") && has("line 379,20")) << "top chain far end";
    EXPECT_TRUE(has("move 389,358") && has("line 429,358")) << "right chain far end";
    EXPECT_TRUE(has("move 68,359") && has("line 28,359")) << "left chain far end";
    EXPECT_FALSE(has("line 379,407") || has("line 378,20"));
}

TEST(DrawSection, AbsurdSizesAreClampedToASafePixelRange) {
    BarLayout layout;
    layout.n_row = layout.n_col = 2;
    layout.ns = 1;
    layout.bars[0] = {1e300, -1e300};
    DrawingInput in;
    in.k = 1;
    in.H = in.B = 1e300;
    in.b = in.hw = in.t = in.s = 1e300;
    in.da = 40;
    in.layout = &layout;
    RecordingCanvas c;
    DrawSection(c, in);
    EXPECT_EQ(c.log[3], "rect -1000000,-1000000 1000000,1000000");
    EXPECT_EQ(c.log[7], "ellipse 1000000,-1000000 1000000,-1000000");
}

}  // namespace
}  // namespace vertan
