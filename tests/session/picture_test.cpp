// The picture area: every input change blanks it before the section is drawn again, and a bad
// input leaves it blank.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/section_drawing.h"
#include "session/session.h"
#include "support/scripted_prompts.h"

namespace vertan::testing {
namespace {

// Records the operations that put pixels on the picture.
class RecordingCanvas : public Canvas {
  public:
    int Width() const override { return kPictureWidth; }
    int Height() const override { return kPictureHeight; }
    void SetPenWidth(int) override {}
    void SetPenColor(Rgb) override {}
    // The last brush colour is kept because it decides how FillRect is recorded.
    void SetBrushColor(Rgb colour) override { brush_ = colour; }
    void SetFontName(std::string_view) override {}
    void SetFontSize(int) override {}
    void SetFontColor(Rgb) override {}
    void FillRect(int x1, int y1, int x2, int y2) override {
        // A fill counts as a blank only when it covers the whole canvas and the brush is white at
        // that moment. The same rectangle with another brush, or a white one that stops a pixel
        // short of an edge, is recorded as "fill".
        const bool whole = x1 <= 0 && y1 <= 0 && x2 >= Width() && y2 >= Height();
        ops.push_back(whole && brush_ == colours::kWhite ? "blank" : "fill");
    }
    void Rectangle(int, int, int, int) override { ops.push_back("rectangle"); }
    void Ellipse(int, int, int, int) override { ops.push_back("ellipse"); }
    void Polygon(std::span<const PixelPoint>) override { ops.push_back("polygon"); }
    void MoveTo(int, int) override {}
    void LineTo(int, int) override { ops.push_back("line"); }
    void TextOut(int, int, std::string_view) override { ops.push_back("text"); }

    std::vector<std::string> ops;

  private:
    Rgb brush_;
};

// What was drawn after the picture was last blanked.
std::vector<std::string> SinceLastBlank(const std::vector<std::string>& ops) {
    // The search runs from the end, and base() of the reverse iterator points one past the match.
    // For {"fill", "blank", "polygon"} it finds index 1, base() is index 2, and the result is
    // {"polygon"}.
    const auto blank = std::find(ops.rbegin(), ops.rend(), "blank");
    // The marker matches no drawing operation, so a check that expects a shape fails when no blank
    // was recorded. A check that expects no shape would pass on it, which is why the tests also
    // require the first operation to be a blank.
    if (blank == ops.rend()) return {"never blanked"};
    return {blank.base(), ops.end()};
}

bool Contains(const std::vector<std::string>& ops, const char* op) {
    return std::find(ops.begin(), ops.end(), op) != ops.end();
}

class PictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        session.Startup();
        // Whatever start-up drew is dropped, so front() is the first operation of the test's own
        // action.
        canvas.ops.clear();
    }
    void TearDown() override { prompts.ExpectSettled(); }

    ScriptedPrompts prompts;
    RecordingCanvas canvas;
    // Declared last, so the prompts and canvas it is given are constructed before it and destroyed
    // after it.
    Session session{prompts, &canvas, ','};
};

TEST_F(PictureTest, AnInputChangeBlanksThePictureAndDrawsTheSectionAgain) {
    session.ListPicked(ListBox::CB_class_betona, 3);
    ASSERT_FALSE(canvas.ops.empty());
    EXPECT_EQ(canvas.ops.front(), "blank");
    EXPECT_TRUE(Contains(SinceLastBlank(canvas.ops), "polygon"));  // the I-beam
}

// ED_gamma_c fails in the material recomputation, before the section update; ED_H in it.
TEST_F(PictureTest, ABadInputLeavesThePictureBlank) {
    for (TextBox box : {TextBox::ED_gamma_c, TextBox::ED_H}) {
        SCOPED_TRACE(static_cast<int>(box));
        session.Button_CalculateClick();
        canvas.ops.clear();
        session.TextEdited(box, "abc");
        session.TextEnterPressed(box);
        EXPECT_EQ(prompts.TakeErrors().size(), 1u);
        ASSERT_FALSE(canvas.ops.empty());
        EXPECT_EQ(canvas.ops.front(), "blank");
        const std::vector<std::string> drawn = SinceLastBlank(canvas.ops);
        EXPECT_FALSE(Contains(drawn, "polygon"));
        EXPECT_FALSE(Contains(drawn, "ellipse"));
        // Puts a valid value back, so the next box is tested with only its own input bad.
        session.TextEdited(box, box == TextBox::ED_H ? "700,0" : "1,0");
        session.TextEnterPressed(box);
    }
}

}  // namespace
}  // namespace vertan::testing
