// The user's material values travel with the project: saved, opened again, reported.
#include "project/text_file.h"
#include "session_fixture.h"

namespace vertan::testing {
namespace {

TEST_F(SessionTest, OverridesAreSavedAndComeBackWithTheProject) {
    session.OverrideClicked(Override::Rb, true);
    session.OverrideTextEdited(Override::Rb, "18");
    session.Button_CalculateClick();
    const ReportText report = session.report();
    const std::string path = folder.File("свои материалы.Vertan");
    SaveAs(path);
    const std::vector<std::string> lines = ReadTextFileLines(path);
    ASSERT_EQ(lines.size(), 62u + 10);
    EXPECT_EQ(lines[62], "[Характеристики материалов]");
    EXPECT_EQ(lines[65], "1\t18");

    session.NNewClick();
    ASSERT_EQ(session.overrides()[Override::Rb].text, "15,2");

    Open(path);
    EXPECT_TRUE(session.overrides().IsSet(Override::Rb));
    EXPECT_EQ(session.overrides()[Override::Rb].text, "18");
    EXPECT_EQ(session.project().materials.Rb, 18);
    EXPECT_FALSE(session.document().modified);
    session.Button_CalculateClick();
    EXPECT_EQ(session.report(), report);
}

// Opening a project without the block after one with it: New clears the overrides first.
TEST_F(SessionTest, AProjectWithoutOverridesOpensWithTheStandardValues) {
    const std::string plain = folder.File("plain.Vertan");
    SaveAs(plain);
    session.OverrideClicked(Override::Rb, true);
    session.OverrideTextEdited(Override::Rb, "18");
    SaveAs(folder.File("own.Vertan"));
    Open(plain);
    // The override was still set just before the file was opened, so a leftover would show here.
    EXPECT_FALSE(session.overrides().IsSet(Override::Rb));
    EXPECT_EQ(session.overrides()[Override::Rb].text, "15,2");
}

}  // namespace
}  // namespace vertan::testing
