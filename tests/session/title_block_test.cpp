// The title block's fields in the session: edited, kept with the project and saved with it,
// given to new projects from the user's defaults but not to projects opened from a file.
#include <gtest/gtest.h>

#include "project/text_file.h"
#include "session_fixture.h"
#include "support/temp_folder.h"

namespace vertan::testing {
namespace {

using TitleBlockTest = SessionTest;

TEST_F(TitleBlockTest, AnEditMarksTheProjectModifiedAndKeepsTheResults) {
    session.Button_CalculateClick();
    ASSERT_TRUE(session.results().reportCommandsEnabled);
    TitleBlock t;
    t.code = "КЖ\t1";
    t.signatures[0].surname = "Иванов\r\n";
    session.TitleBlockEdited(t);
    EXPECT_TRUE(session.document().modified);
    EXPECT_EQ(session.project().titleBlock.code, "КЖ 1");
    EXPECT_EQ(session.project().titleBlock.signatures[0].surname, "Иванов  ");
    EXPECT_TRUE(session.results().reportCommandsEnabled);
    // The document shows the fields as they are now, whenever the run was.
    EXPECT_EQ(session.reportSnapshot().project.titleBlock.code, "КЖ 1");
}

TEST_F(TitleBlockTest, SavedAndOpenedWithTheProject) {
    TitleBlock t;
    t.organisation = "ООО «Проект»";
    t.signatures[2] = {"Сидоров", "01.27"};
    session.TitleBlockEdited(t);
    const std::string path = (folder.path() / "с надписью.Vertan").string();
    SaveAs(path);
    session.TitleBlockEdited(TitleBlock{});
    Open(path);
    EXPECT_EQ(session.project().titleBlock, t);
}

// New takes the defaults; a file saved without the fields opens without them and is saved
// again byte for byte.
TEST_F(TitleBlockTest, DefaultsAreForNewProjectsOnly) {
    const std::string plain = (folder.path() / "без надписи.Vertan").string();
    SaveAs(plain);
    const std::string before = Bytes(plain);

    TitleBlock defaults;
    defaults.organisation = "ООО «Проект»";
    defaults.signatures[0].surname = "Иванов";
    session.SetNewTitleBlock(defaults);
    session.NNewClick();
    EXPECT_EQ(session.project().titleBlock, defaults);
    EXPECT_FALSE(session.document().modified);

    Open(plain);
    EXPECT_TRUE(session.project().titleBlock.Empty());
    session.NSaveClick();
    EXPECT_EQ(Bytes(plain), before);
}

}  // namespace
}  // namespace vertan::testing
