// The box «k (НДМ)» follows every input change without «Рассчитать», and its check box puts the
// deformation model's section into the report and the project.
#include "session_fixture.h"

namespace vertan::testing {
namespace {

class DeformationBoxTest : public SessionTest {};

// The steps share one session and build on each other: each starts from the inputs the last one
// left, so their order matters.
TEST_F(DeformationBoxTest, FollowsEveryCommitAndSaysWhyWhenItCannot) {
    EXPECT_EQ(session.deformation().text, "0,450");
    EXPECT_EQ(session.deformation().kind, VerdictKind::Ensured);
    EXPECT_NE(session.deformation().tip.find("εb,max"), std::string::npos);

    // An overloaded section still gets a verdict: the kind is NotEnsured and the text is not
    // "***", which the later steps expect when there is no verdict.
    TypeAndEnter(TextBox::ED_Nx, "25000");
    EXPECT_EQ(session.deformation().kind, VerdictKind::NotEnsured);
    EXPECT_NE(session.deformation().text, "***");
    EXPECT_NE(session.deformation().tip.find("Усилия превышают"), std::string::npos);

    TypeAndEnter(TextBox::ED_Nx, "abc");
    prompts.TakeErrors();
    EXPECT_EQ(session.deformation().text, "***");
    EXPECT_EQ(session.deformation().kind, VerdictKind::None);
    EXPECT_NE(session.deformation().tip.find("abc"), std::string::npos);

    // The axial force goes back to a valid number first, so that the "***" below can come only
    // from ED_da.
    TypeAndEnter(TextBox::ED_Nx, "7700");
    TypeAndEnter(TextBox::ED_da, "11");  // the constructive checks fail
    prompts.TakeErrors();
    EXPECT_EQ(session.deformation().text, "***");
    // The same 0,450 as at the start shows that neither failure left anything behind in the box.
    TypeAndEnter(TextBox::ED_da, "40");
    EXPECT_EQ(session.deformation().text, "0,450");
}

TEST_F(DeformationBoxTest, TheTickedBoxAddsSectionNineAndTheCasesTakeTen) {
    const std::size_t plain = session.report().size();
    // The limit-force verdict is negative and the model's is positive, so the two closing lines
    // cannot be confused.
    ASSERT_EQ(session.report().back(),
              "ВЫВОД: прочность поперечного сечения колонны НЕ обеспечена.");
    session.CheckClicked(CheckBox::CheckBox_ndm, true);
    EXPECT_TRUE(session.document().modified);
    const ReportText& r = session.report();
    // Guards the index below. With plain = 100 the old last line is r[99], r[100] goes unchecked
    // and the heading is r[101].
    ASSERT_GT(r.size(), plain + 3);
    EXPECT_EQ(r[plain + 1], "9 ПРОВЕРКА ПО НЕЛИНЕЙНОЙ ДЕФОРМАЦИОННОЙ МОДЕЛИ.");
    EXPECT_EQ(r.back(),
              "ВЫВОД по деформационной модели: прочность поперечного сечения колонны обеспечена.");
    session.CheckClicked(CheckBox::CheckBox_ndm, false);
    EXPECT_EQ(session.report().size(), plain);
}

// Open replaces the project without a commit: the box belongs to the opened project, also when
// its calculation is abandoned.
TEST_F(DeformationBoxTest, OpenShowsTheOpenedProjectsFactor) {
    Open(VERTAN_SOURCE_DIR "/tests/fixtures/regressions/axial-force-16000000-kN.Vertan");
    prompts.TakeErrors();
    prompts.TakeRunMessages();
    // 0,450 belongs to the project the session starts with; seeing it here would mean a stale box.
    EXPECT_NE(session.deformation().text, "0,450");
    EXPECT_EQ(session.deformation().kind, VerdictKind::NotEnsured);
}

TEST_F(DeformationBoxTest, TheBoxIsKeptInTheProjectAndNewClearsIt) {
    session.CheckClicked(CheckBox::CheckBox_ndm, true);
    const std::string path = folder.File("ndm.Vertan");
    SaveAs(path);
    if (session.document().modified) prompts.AnswerSaveQuestion(false);
    session.NNewClick();
    // Without this check the last expectation could pass on a tick left from the click instead of
    // one read from the file.
    EXPECT_FALSE(session.project().deformationInReport);
    Open(path);
    EXPECT_TRUE(session.project().deformationInReport);
}

}  // namespace
}  // namespace vertan::testing
