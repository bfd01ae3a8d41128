// The captions that name a bad text live below the session, beside the project state; every
// text box of the main window must still find its own.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "model/field_naming.h"
#include "session/input_tables.h"

namespace vertan {
namespace {

TEST(FieldCaptions, EveryTextBoxIsNamedByACaptionOfItsOwn) {
    ProjectState p;
    for (int box = 0; box < kTextBoxCount; ++box)
        TextOf(p.input, TextBox(box)) = "текст " + std::to_string(box);
    std::set<std::string> captions;
    for (int box = 0; box < kTextBoxCount; ++box) {
        const std::string caption =
            CaptionOfFieldHolding(p, GridState{}, GridState{}, "текст " + std::to_string(box));
        EXPECT_FALSE(caption.empty()) << "box " << box;
        captions.insert(caption);
    }
    EXPECT_EQ(captions.size(), static_cast<std::size_t>(kTextBoxCount));
    EXPECT_EQ(CaptionOfFieldHolding(p, {}, {}, TextOf(p.input, TextBox::ED_H)),
              "Высота поперечного сечения, мм");
    EXPECT_EQ(CaptionOfFieldHolding(p, {}, {}, TextOf(p.input, TextBox::ED_Mz)),
              "Изгибающий момент относительно оси Z, кН*м");
}

}  // namespace
}  // namespace vertan
