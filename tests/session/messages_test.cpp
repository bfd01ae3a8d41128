// The messages a user meets: a text that is not a number names its field by its caption, and
// an arithmetic fault of the run names the quantity at fault and what it leaves undefined.
#include <functional>

#include "project/text_file.h"
#include "session_fixture.h"

namespace vertan::testing {
namespace {

struct MessageCase {
    // Becomes the last part of the test's name, so GoogleTest needs it unique within its table and
    // made of letters, digits or underscores.
    const char* name;
    std::function<void(Session&)> act;
    // Compared as a whole, so any change in the wording of a message has to be repeated here.
    const char* message;
};

void Enter(Session& s, TextBox box, const std::string& text) {
    s.TextEdited(box, text);
    s.TextEnterPressed(box);
}

// This function hides the enum of the same name, hence the qualified parameter type. Override::Eb
// in the tables still compiles, because a name before :: is looked up among types and namespaces
// only. The box is ticked before the text is typed, and accepting makes the dialog read it.
void Override(Session& s, vertan::Override which, const std::string& text) {
    s.OverrideClicked(which, true);
    s.OverrideTextEdited(which, text);
    s.MaterialApplyClick();
}

// Several texts have a letter in place of a zero, and the message must quote the text just as it
// was typed.
const MessageCase kNotANumber[] = {
    {"Height", [](Session& s) { Enter(s, TextBox::ED_H, "7о0"); },
     "Высота поперечного сечения, мм: «7о0» не является числом"},
    {"GammaC", [](Session& s) { Enter(s, TextBox::ED_gamma_c, ""); },
     "Коэффициент условия работы γс: «» не является числом"},
    {"AxialForce",
     [](Session& s) {
         // No Enter is pressed here, so the bad text is still waiting when the button is clicked.
         s.TextEdited(TextBox::ED_Nx, "77-");
         s.Button_CalculateClick();
     },
     "Продольная сила, кН: «77-» не является числом"},
    {"CornerOffsetA1", [](Session& s) { Enter(s, TextBox::ED_a1, "5O"); },
     "Горизонтальная привязка углового стержня, мм: «5O» не является числом"},
    {"SpacingGrid",
     [](Session& s) {
         s.CheckClicked(CheckBox::CheckBox_step, false);
         s.ListPicked(ListBox::CB_n_row, 3);  // five rows: one gap of their own
         s.GridCellEdited(GridAxis::Z, 1, "2OO");
         s.GridEnterPressed(GridAxis::Z);
     },
     "Расстояния между рядами арматуры вдоль оси Z: «2OO» не является числом"},
    {"OverriddenModulus", [](Session& s) { Override(s, Override::Eb, "3е4"); },
     "Модуль упругости бетона при сжатии Eb, МПа: «3е4» не является числом"},
};

const MessageCase kRunFaults[] = {
    {"ZeroAxialForce", [](Session& s) { Enter(s, TextBox::ED_Nx, "0"); },
     "Продольная сила Nx равна нулю — эксцентриситеты M/N не определены"},
    // A hand-set zero modulus would divide by zero; it is refused as outside its range.
    {"ZeroDeformationModulus", [](Session& s) { Override(s, Override::Eb1, "0"); },
     "Значение Eb1 = 0 вне допустимого диапазона 1 000…60 000 МПа."},
    {"ZeroSteelModulus", [](Session& s) { Override(s, Override::Est, "0"); },
     "Значение Est = 0 вне допустимого диапазона 150 000…250 000 МПа."},
    {"ZeroBarModulus", [](Session& s) { Override(s, Override::Es, "0"); },
     "Значение Es = 0 вне допустимого диапазона 150 000…250 000 МПа."},
};

class NotANumberTest : public SessionTest, public ::testing::WithParamInterface<MessageCase> {};

TEST_P(NotANumberTest, NamesTheFieldByItsCaption) {
    GetParam().act(session);
    const std::vector<std::string> errors = prompts.TakeErrors();
    // Stops the test before front() is called on an empty vector. Only the first error is
    // compared, so further ones are allowed.
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(), GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Fields, NotANumberTest, ::testing::ValuesIn(kNotANumber),
                         [](const auto& info) { return std::string(info.param.name); });

class RunFaultTest : public SessionTest, public ::testing::WithParamInterface<MessageCase> {};

// The fault may already stop the refresh; otherwise the run stops on it.
TEST_P(RunFaultTest, NamesTheQuantityAndWhatItLeavesUndefined) {
    GetParam().act(session);
    std::vector<std::string> errors = prompts.TakeErrors();
    // The button is pressed only if nothing has been reported yet; a second report of the same
    // fault would break the count of one below.
    if (errors.empty()) {
        session.Button_CalculateClick();
        errors = prompts.TakeErrors();
    }
    prompts.TakeRunMessages();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors.front(), GetParam().message);
    EXPECT_EQ(session.results().kmaxText, "***");
}

// Names each test after its row, for example ZeroAxialForce, instead of by its index.
INSTANTIATE_TEST_SUITE_P(Faults, RunFaultTest, ::testing::ValuesIn(kRunFaults),
                         [](const auto& info) { return std::string(info.param.name); });

// A zero size or bar diameter is not a bare division by zero: the message names the input.
TEST_F(SessionTest, AZeroSizeOrDiameterNamesTheInput) {
    const struct {
        TextBox box;
        const char* message;
    } cases[] = {
        {TextBox::ED_H,
         "Высота поперечного сечения H равна нулю — масштаб рисунка сечения не "
         "определён"},
        {TextBox::ED_B,
         "Ширина поперечного сечения B равна нулю — масштаб рисунка сечения не "
         "определён"},
        {TextBox::ED_da,
         "Номинальный диаметр арматуры da равен нулю — наибольшее число стержней "
         "в ряду не определено"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const std::string before = session.text(c.box);
        Enter(session, c.box, "0");
        const std::vector<std::string> errors = prompts.TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors.front(), c.message);
        Enter(session, c.box, before);
        prompts.TakeErrors();
    }
}

// A position the file holds that the list does not have is a damaged line: the file is not
// opened (it once left the list without a selection, named by its caption at the next
// recomputation).
TEST_F(SessionTest, AListPositionOutsideTheListIsADamagedLine) {
    const std::string path = folder.File("list.Vertan");
    SaveAs(path);
    std::vector<std::string> lines = ReadTextFileLines(path);
    lines[44] = "99";  // CB_L0_Y
    WriteTextFileLines(path, lines);
    Open(path);
    const std::vector<std::string> errors = prompts.TakeErrors();
    ASSERT_FALSE(errors.empty());
    EXPECT_EQ(errors.front(),
              "Файл «" + path + "»: строка 45: позиции 99 в списке нет (позиции от 0 до 7)");
}

}  // namespace
}  // namespace vertan::testing
