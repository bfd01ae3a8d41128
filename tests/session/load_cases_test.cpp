// The load-case table: every row checked as the main window checks its own loads, the
// governing case, the table's edits with undo and redo, the project file and section 9.
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <stop_token>

#include "project/text_file.h"
#include "session/case_summary.h"
#include "session_fixture.h"
#include "support/stop_wait.h"

namespace vertan::testing {
namespace {

// What the main window shows after the loads are typed and «Рассчитать» is pressed.
struct MainWindowOutcome {
    // Stays empty when the calculation is disabled, since the loads are then typed but nothing is
    // computed.
    std::string kmax;
    // Needs both a completed run and a valid result. It stays false when «Рассчитать» could not be
    // pressed.
    bool runValid = false;
    // Kept in the order the window gives them, because the tests compare this list with a row's
    // messages element by element.
    std::vector<std::string> messages;
    // False means the helper returned before pressing the button, so the messages are the reasons
    // for the refusal and not the output of a run.
    bool checked = false;
};

// The helpers offer two routes to the same answer: SetTable and Result run loads through the case
// table, and TypedIntoMainWindow runs them by hand through the main window. Both act on the one
// fixture session, so typing into the window can also set off a new check of the table.
class LoadCasesTest : public SessionTest {
  protected:
    // Uses only N, My, Mz and the duration of the case; its name and long-term part are ignored.
    // The loads stay in the window afterwards, and the texts are typed exactly as given, sign and
    // separators included.
    MainWindowOutcome TypedIntoMainWindow(const LoadCase& c) {
        Type(TextBox::ED_Nx, c.Nx);
        Type(TextBox::ED_My, c.My);
        Type(TextBox::ED_Mz, c.Mz);
        session.RadioClicked(RadioGroup::RG_time_nagruzki, c.duration);
        MainWindowOutcome o;
        // Errors raised by the typing itself are reported only if the calculation turns out to be
        // disabled. Otherwise the run's messages replace them below, and taking them here keeps
        // them from being mixed with the errors of the run.
        o.messages = prompts.TakeErrors();
        if (!session.project().status.calculateEnabled) {
            o.messages.push_back(session.project().status.message);
            return o;
        }
        session.Button_CalculateClick();
        o.checked = true;
        o.messages = prompts.TakeRunMessages();
        // Errors go after the run messages, and the row's list has to have the same order to
        // compare equal.
        for (const std::string& e : prompts.TakeErrors()) o.messages.push_back(e);
        o.kmax = session.results().kmaxText;
        o.runValid = session.lastRunCompleted() && session.results().lastRunValid;
        return o;
    }

    // Returns only when the checks of the new table are done, so a test can read caseChecks() or
    // the report straight away. Tests about edits alone call ReplaceCaseTable directly and do
    // without the wait.
    void SetTable(std::vector<LoadCase> rows, CaseSigns signs = CaseSigns::Magnitudes) {
        session.ReplaceCaseTable({signs, std::move(rows)});
        session.WaitForCaseChecks();
    }

    // The row's result once the checks under way are done.
    const CaseResult& Result(std::size_t row) {
        // Waiting on each call lets a test edit something and ask for the row again without a
        // stale answer. The returned reference points into the session's current checks, so a
        // caller that goes on to change the session must copy the result first. A row outside the
        // table makes at() throw, and a row without a result gives the logic_error.
        session.WaitForCaseChecks();
        const std::optional<CaseResult>& r = session.caseChecks().results.at(row);
        if (!r) throw std::logic_error("row " + std::to_string(row) + " was not checked");
        return *r;
    }

    // A column length at which the slenderness check passes under short-term loads and fails
    // under long-term ones (the duration changes Eb1 and so the reduced section).
    void LengthWhereOnlyShortTermPasses() {
        // Tries 201 lengths and stops at the first one where the two durations disagree. The order
        // of the clicks matters: short-term is selected last, so on return the found length is in
        // the window, the calculation is enabled and the table can be checked.
        for (int L = 10000; L <= 60000; L += 250) {
            TypeAndEnter(TextBox::ED_L, std::to_string(L));
            session.RadioClicked(RadioGroup::RG_time_nagruzki, 0);
            const bool longPasses = session.project().status.calculateEnabled;
            session.RadioClicked(RadioGroup::RG_time_nagruzki, 1);
            if (!longPasses && session.project().status.calculateEnabled) return;
        }
        // FAIL() returns from the function it stands in and needs it to return void, so the found
        // length is left in the session and not handed back.
        FAIL() << "no length separates the durations";
    }
};

// Each row's kmax, run validity and messages are those of the main window with the row's
// loads typed in.
TEST_F(LoadCasesTest, EveryRowIsCheckedAsTheMainWindowChecksItsLoads) {
    struct Row {
        const char* what;
        LoadCase c;
        CaseSigns signs;
        bool tension;
    };
    // The same 490,5 and 196,2 moments recur with N = 7700 and N = -7700 under the different sign
    // rules, so that only the rule decides the outcome: -7700 is checked under Magnitudes and
    // CompressionNegative but is tension under CompressionPositive. The zero, unfindable and
    // unreadable loads have no expected text here, since the main window supplies it.
    const Row rows[] = {
        {"the default loads", {"a", "7700,0", "490,5", "196,2", 0}, CaseSigns::Magnitudes, false},
        {"short-term", {"b", "7700.0", "490,5", "196,2", 1}, CaseSigns::Magnitudes, false},
        {"an ensured row", {"c", "2000", "100", "-50", 0}, CaseSigns::Magnitudes, false},
        {"negative force, magnitudes",
         {"d", "-7700", "490,5", "196,2", 0},
         CaseSigns::Magnitudes,
         false},
        {"compression with minus",
         {"e", "-7700", "490,5", "196,2", 0},
         CaseSigns::CompressionNegative,
         false},
        {"tension with minus",
         {"f", "7700", "490,5", "196,2", 0},
         CaseSigns::CompressionNegative,
         true},
        {"compression with plus",
         {"g", "7700", "490,5", "196,2", 0},
         CaseSigns::CompressionPositive,
         false},
        {"tension with plus",
         {"h", "-7700", "490,5", "196,2", 0},
         CaseSigns::CompressionPositive,
         true},
        {"zero force under a sign rule",
         {"i", "0", "10", "10", 0},
         CaseSigns::CompressionPositive,
         false},
        {"zero force", {"j", "0", "10", "10", 0}, CaseSigns::Magnitudes, false},
        {"a compressed zone that cannot be found",
         {"k", "400000", "10", "10", 1},
         CaseSigns::Magnitudes,
         false},
        {"not a number", {"l", "7 700", "10", "10", 0}, CaseSigns::CompressionNegative, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        SetTable({row.c}, row.signs);
        // Copied, because the typing below works on the same session that holds the checks.
        const CaseResult r = Result(0);
        // A tension row has no counterpart in the main window, whose N is compression, so its
        // expected values are written out: a single message, an empty kmax and not ensured.
        if (row.tension) {
            EXPECT_EQ(r.outcome, CaseOutcome::Tension);
            EXPECT_EQ(r.messages, std::vector<std::string>{"растяжение — не проверяется"});
            EXPECT_EQ(r.kmaxText, "");
            EXPECT_FALSE(r.ensured());
            continue;
        }
        const MainWindowOutcome main = TypedIntoMainWindow(row.c);
        EXPECT_EQ(r.kmaxText, main.kmax);
        EXPECT_EQ(r.runValid, main.runValid);
        EXPECT_EQ(r.messages, main.messages);
        EXPECT_EQ(r.ensured(), main.runValid && session.report().back() ==
                                                    "ВЫВОД: прочность поперечного сечения колонны "
                                                    "обеспечена.");
    }
}

// A case with a long-term part gives the larger kmax of two main-window runs: the whole load
// short-term with γbi = 1,0 typed in, and the long-term part long-term with the window's γbi.
TEST_F(LoadCasesTest, ALongTermPartIsCheckedTwiceAndTheLargerKmaxGoverns) {
    // The first four loads of a case are the whole load with its duration, the last three the
    // long-term part. The expected governing index follows the order of parts: 0 is the whole
    // load, 1 the long-term part.
    const struct {
        const char* what;
        LoadCase c;
        std::size_t governing;
        const char* verdict;
    } rows[] = {
        {"the whole load governs",
         {"a", "7700", "490,5", "196,2", 0, "5000", "300", "120"},
         0,
         "НЕ обеспечена (определяет полная нагрузка)"},
        {"the long-term part governs",
         {"b", "3000", "100", "50", 1, "7700", "490,5", "196,2"},
         1,
         "НЕ обеспечена (определяет длительная часть)"},
        // At 3000 kN the whole load's run finds no compressed zone about Z: 3500 kN.
        {"both ensured",
         {"c", "3500", "100", "50", 1, "2000", "0", "0"},
         0,
         "обеспечена (определяет полная нагрузка)"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        SetTable({row.c});
        // The copy is essential here: typing γbi below changes an input of the table's checks, and
        // a reference would then show the row computed with 1,0 for both parts.
        const CaseResult r = Result(0);
        TypeAndEnter(TextBox::ED_gamma_bi, "1,0");
        // Duration 1 is passed whatever the row says. The first row is marked 0, and its whole
        // load must still match a short-term run.
        const MainWindowOutcome whole = TypedIntoMainWindow({"", row.c.Nx, row.c.My, row.c.Mz, 1});
        // Puts back the window's own γbi. The long-term run needs it, and so do the next row's
        // table check and the section 9 lines read after the loop.
        TypeAndEnter(TextBox::ED_gamma_bi, "0,9");
        const MainWindowOutcome longTerm =
            TypedIntoMainWindow({"", row.c.Nl, row.c.Myl, row.c.Mzl, 0});
        ASSERT_EQ(r.parts.size(), 2u);
        EXPECT_EQ(r.parts[0].kmaxText, whole.kmax);
        EXPECT_EQ(r.parts[1].kmaxText, longTerm.kmax);
        EXPECT_EQ(r.governingPart, row.governing);
        EXPECT_EQ(r.kmaxText, row.governing == 0 ? whole.kmax : longTerm.kmax);
        // Compares the numbers, while the line above compares the formatted texts, so a row that
        // picked the right text but kept the wrong value would be noticed.
        EXPECT_EQ(r.kmax, std::max(r.parts[0].kmax, r.parts[1].kmax));
        EXPECT_EQ(CaseVerdictText(r), row.verdict);
    }
    // Section 9 shows both checks under the row.
    session.WaitForCaseChecks();
    // The table still holds the last case of the loop, which is why the lines looked for carry N =
    // 3500 and N = 2000.
    const ReportText& report = session.report();
    // rfind with position 0 matches only at the start of the line, so this is a prefix test. The
    // prefix stops before the kmax value, which the loop has already compared.
    const auto at = std::find_if(report.begin(), report.end(), [](const std::string& l) {
        return l.rfind(
                   "     полная нагрузка: N = 3500, My = 100, Mz = 50; непродолжительная, "
                   "γbi = 1,0: kmax = ",
                   0) == 0;
    });
    // An ASSERT, since the next check dereferences the iterator.
    ASSERT_NE(at, report.end());
    EXPECT_EQ((at + 1)->rfind("     длительная часть: N = 2000, My = 0, Mz = 0; продолжительная, "
                              "γbi = 0,9: kmax = ",
                              0),
              0u);
}

// The import's rows and the sign rule they were read for are one step, undone together.
TEST_F(LoadCasesTest, AnImportTakesItsSignRuleAsOneUndoStep) {
    SetTable({{"a", "1", "1", "1", 0}});
    // With false the imported rows are added to those present, hence two rows below; with true
    // they replace the table.
    session.CasesImported({{"b", "-7512,3", "1", "1", 1}}, false, CaseSigns::CompressionNegative);
    EXPECT_EQ(session.cases().signs, CaseSigns::CompressionNegative);
    EXPECT_EQ(session.cases().rows.size(), 2u);
    session.CaseUndo();
    // Comparing whole tables checks rows and sign rule at once: a single undo has to bring back
    // Magnitudes as well as the one original row.
    EXPECT_EQ(session.cases(), (LoadCaseTable{CaseSigns::Magnitudes, {{"a", "1", "1", "1", 0}}}));
}

TEST_F(LoadCasesTest, AStabilityLineIsShownAndTheRowFails) {
    TypeAndEnter(TextBox::ED_L, "18000,0");
    const LoadCase unstable{"a", "20000", "10", "10", 0};
    SetTable({unstable});
    const MainWindowOutcome main = TypedIntoMainWindow(unstable);
    // Without this, two empty lists would compare equal and the test would pass with no stability
    // line at all.
    ASSERT_FALSE(main.messages.empty());
    EXPECT_EQ(Result(0).messages, main.messages);
    EXPECT_EQ(Result(0).kmaxText, main.kmax);
    EXPECT_TRUE(Result(0).failed());
}

TEST_F(LoadCasesTest, AnInvalidRunShowsStarsAndTheReason) {
    // A zero γbi is accepted as input and leaves the calculation enabled, but the run it gives is
    // not valid.
    TypeAndEnter(TextBox::ED_gamma_bi, "0");
    SetTable({{"a", "2000", "100", "50", 0}});
    const MainWindowOutcome main = TypedIntoMainWindow({"a", "2000", "100", "50", 0});
    // The stars stand in the place of a number, so the row shows what the main window shows for
    // results that do not hold.
    EXPECT_EQ(Result(0).kmaxText, "***");
    EXPECT_FALSE(Result(0).runValid);
    EXPECT_FALSE(Result(0).ensured());
    EXPECT_EQ(Result(0).messages, main.messages);
    ASSERT_FALSE(main.messages.empty());
}

TEST_F(LoadCasesTest, ARowWhoseDurationFailsTheConstructiveChecksIsNotChecked) {
    LengthWhereOnlyShortTermPasses();
    SetTable({{"short", "2000", "10", "10", 1}, {"long", "2000", "10", "10", 0}});
    // The short-term row shows that the table as a whole is being checked, so the refusal of the
    // second row comes from its own duration.
    EXPECT_EQ(Result(0).outcome, CaseOutcome::Completed);
    // Taken as a copy before the loads are typed: they disable the calculation, the table's
    // results are then emptied, and another call of Result(1) would throw.
    const CaseResult longTerm = Result(1);
    EXPECT_EQ(longTerm.outcome, CaseOutcome::NotCheckable);
    // Typed into the main window, the long-term loads disable «Рассчитать» (and so the table).
    const MainWindowOutcome main = TypedIntoMainWindow({"long", "2000", "10", "10", 0});
    EXPECT_FALSE(main.checked);
    EXPECT_EQ(longTerm.messages, main.messages);
    EXPECT_EQ(CaseVerdictText(longTerm), session.project().status.message);
}

TEST_F(LoadCasesTest, WhileTheMainWindowCannotCalculateNothingIsChecked) {
    SetTable({{"a", "2000", "10", "10", 0}});
    TypeAndEnter(TextBox::ED_da, "10");  // bars thinner than 12 mm
    ASSERT_FALSE(session.project().status.calculateEnabled);
    session.WaitForCaseChecks();
    EXPECT_EQ(session.caseChecks().blocked, session.project().status.message);
    // The entry for the row exists but is empty: results keep their place per row even while
    // nothing can be checked, so at(0) does not throw.
    EXPECT_FALSE(session.caseChecks().results.at(0).has_value());
    EXPECT_FALSE(session.caseChecks().governing);
}

TEST_F(LoadCasesTest, ResultsFollowEditsOfTheMainWindow) {
    SetTable({{"a", "2000", "100", "50", 0}});
    // A copy of the text, since the edit below replaces the result it comes from.
    const std::string before = Result(0).kmaxText;
    TypeAndEnter(TextBox::ED_B, "800,0");
    session.WaitForCaseChecks();
    EXPECT_NE(Result(0).kmaxText, before);
    EXPECT_EQ(Result(0).kmaxText, TypedIntoMainWindow({"a", "2000", "100", "50", 0}).kmax);
}

// A row with the main window's loads checks what «Рассчитать» computes, with the hand-set values
// as typed in the material dialog, before and after «Принять», at every edit.
TEST_F(LoadCasesTest, ARowWithTheMainWindowsLoadsUsesTheOverridesAsTyped) {
    SetTable({{"main", "7700,0", "490,5", "196,2", 0}});
    // This is the value for the default loads with no overrides. The same 1,065 is expected
    // wherever these loads are checked with the default inputs, as in the tests of added rows and
    // of superseded edits.
    EXPECT_EQ(Result(0).kmaxText, "1,065");
    session.OverrideClicked(Override::Rb, true);
    session.OverrideTextEdited(Override::Rb, "16");
    // The row follows the typed text at once, with no click on «Принять». A larger Rb lowers kmax:
    // 1,047 at 16 and 1,003 at 18.
    EXPECT_EQ(Result(0).kmaxText, "1,047");
    session.OverrideTextEdited(Override::Rb, "18");
    EXPECT_EQ(Result(0).kmaxText, "1,003");
    EXPECT_TRUE(session.MaterialApplyClick());
    // Accepting the dialog must change nothing, because the row was already using the typed value.
    EXPECT_EQ(Result(0).kmaxText, "1,003");
    // The main window still has its initial loads, the same as the row's, so its own run must
    // agree with the table.
    session.Button_CalculateClick();
    EXPECT_EQ(session.results().kmaxText, "1,003");
}

// Compares whole lines, so a count has to match exactly: a line ending in 12 is not taken for one
// ending in 1.
bool ReportHas(const Session& s, const std::string& line) {
    const ReportText& r = s.report();
    return std::find(r.begin(), r.end(), line) != r.end();
}

// The rows an import could not read, and those beyond the table's limit, are counted in
// section 9 until the next import or New.
TEST_F(LoadCasesTest, SectionNineCountsTheRowsTheImportDidNotRead) {
    // The last argument is the number of rows the import failed to read, and it is kept apart from
    // the rows handed over.
    session.CasesImported({{"a", "2000", "100", "50", 0}}, true, std::nullopt, 2);
    session.WaitForCaseChecks();
    EXPECT_TRUE(ReportHas(session, "Не прочитано строк: 2"));
    EXPECT_EQ(session.report().back(),
              "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ НАГРУЗОК: прочность поперечного сечения колонны "
              "обеспечена по проверенным сочетаниям; не проверено или недостоверно: 0; не "
              "прочитано строк: 2.");
    // Added to the one row already there, the imported rows exceed the limit by one: 1 +
    // kMaxLoadCases rows are offered, kMaxLoadCases are kept, and the remaining 1 is counted as
    // unread. It replaces the earlier count of 2 and is not added to it.
    session.CasesImported(std::vector<LoadCase>(kMaxLoadCases, {"b", "2000", "100", "50", 0}),
                          false);
    session.WaitForCaseChecks();
    EXPECT_EQ(session.cases().rows.size(), kMaxLoadCases);
    EXPECT_EQ(session.unreadCaseRows(), 1u);
    EXPECT_TRUE(ReportHas(session, "Не прочитано строк: 1"));
    session.CasesImported({{"a", "2000", "100", "50", 0}}, true, std::nullopt, 0);
    session.WaitForCaseChecks();
    EXPECT_FALSE(ReportHas(session, "Не прочитано строк: 1"));
    session.CasesImported({{"a", "2000", "100", "50", 0}}, true, std::nullopt, 4);
    // The answer has to be ready before the click, because New asks about saving the changed
    // project.
    prompts.AnswerSaveQuestion(false);
    session.NNewClick();
    EXPECT_EQ(session.unreadCaseRows(), 0u);
}

TEST_F(LoadCasesTest, TheGoverningCaseIsTheWorstFailingRowOrElseTheLargestEnsuredOne) {
    SetTable({{"low", "1000", "10", "10", 0},
              {"high", "5000", "10", "10", 0},
              {"tension", "-9000", "10", "10", 0}},
             CaseSigns::CompressionPositive);
    // The tension row has the largest force by magnitude, yet it is not checked and so cannot
    // govern. Of the two ensured rows the one with N = 5000 does.
    EXPECT_EQ(session.caseChecks().governing, std::optional<std::size_t>(1));
    SetTable({{"ok", "2000", "10", "10", 0},
              {"fails", "7700", "490,5", "196,2", 0},
              {"fails more", "9000", "490,5", "196,2", 0}});
    // Both failing rows come before the ensured one, and the one with N = 9000 is the worse of the
    // two.
    EXPECT_EQ(session.caseChecks().governing, std::optional<std::size_t>(2));
    EXPECT_EQ(session.caseChecks().notEnsured, 2u);
}

TEST(GoverningCase, FollowsTheRule) {
    // Builds a row that was fully checked. The verdict is given apart from kmax, because a row can
    // fail with kmax below 1.
    auto completed = [](double kmax, bool ensured) {
        CaseResult r;
        r.outcome = CaseOutcome::Completed;
        r.runValid = true;
        r.kmax = kmax;
        r.verdictEnsured = ensured;
        return r;
    };
    CaseResult tension;
    tension.outcome = CaseOutcome::Tension;
    // Failing rows take precedence over ensured ones, so in the fourth entry 1.5 governs and the
    // ensured 0.9 is passed over. Among failing rows a negative kmax outranks 1.5 and 2.0, and a
    // failing 0.8 outranks 1.5; otherwise the largest counts. Equal values go to the earlier row,
    // and with no checked row nothing governs.
    struct {
        std::vector<CaseResult> rows;
        std::optional<std::size_t> governing;
    } const table[] = {
        {{}, std::nullopt},
        {{tension}, std::nullopt},
        {{completed(0.5, true), completed(0.9, true), completed(0.7, true)}, 1},
        {{completed(0.9, true), completed(1.2, false), completed(1.5, false)}, 2},
        {{completed(1.5, false), completed(-0.3, false), completed(2.0, false)}, 1},  // negative
        {{completed(1.5, false), completed(0.8, false)}, 1},  // lost stability below 1
        {{completed(0.9, true), completed(0.9, true)}, 0},
    };
    for (const auto& t : table) EXPECT_EQ(GoverningCase(t.rows), t.governing);
}

// ---- Edits, undo and redo ----

TEST_F(LoadCasesTest, EveryEditCanBeUndoneAndRedone) {
    const LoadCaseTable start{CaseSigns::Magnitudes,
                              {{"a", "1", "2", "3", 0}, {"b", "4", "5", "6", 1}}};
    using Edit = void (*)(Session&);
    // None of the lambdas captures anything, which is what lets them convert to the plain function
    // pointer type. A new kind of edit is covered by adding it here, provided that it changes the
    // start table.
    const Edit edits[] = {
        [](Session& s) { s.CaseCellEdited(0, CaseColumn::Nx, "10,5"); },
        [](Session& s) { s.CaseCellEdited(1, CaseColumn::Duration, "Продолжительная"); },
        [](Session& s) { s.CaseRowsInserted(1, 2); },
        [](Session& s) { s.CaseRowsDeleted(0, 1); },
        [](Session& s) { s.CaseRowsDuplicated(0, 2); },
        [](Session& s) { s.CaseRowsMoved(1, 1, true); },
        [](Session& s) { s.CasePasted(1, CaseColumn::Name, "x\t7\t8\t9\ny\t1\t1\t1\n"); },
        [](Session& s) { s.CaseSignsPicked(CaseSigns::CompressionNegative); },
        [](Session& s) {
            s.CasesImported({{"i", "1", "1", "1", 0}}, true);
        },
    };
    for (Edit edit : edits) {
        // Starting afresh keeps the edits independent. The undo below must take back the edit
        // alone and stop at this table.
        session.ReplaceCaseTable(start);
        edit(session);
        const LoadCaseTable after = session.cases();
        // An edit that did nothing would leave nothing to undo, and the comparisons after it would
        // say little about that edit.
        EXPECT_NE(after, start);
        session.CaseUndo();
        EXPECT_EQ(session.cases(), start);
        session.CaseRedo();
        EXPECT_EQ(session.cases(), after);
    }
}

TEST_F(LoadCasesTest, ANameWithATabOrALineBreakIsRefused) {
    session.ReplaceCaseTable({CaseSigns::Magnitudes, {{"a", "1", "2", "3", 0}}});
    // Tabs separate the cells and line breaks the rows, both in pasted text and in the project
    // file, so a name containing either could not be read back as one cell.
    for (const char* name : {"x\ty", "x\ny"}) {
        session.CaseCellEdited(0, CaseColumn::Name, name);
        // Taking the errors also clears them, so each name has to raise exactly one of its own.
        EXPECT_EQ(prompts.TakeErrors().size(), 1u);
        EXPECT_EQ(session.cases().rows[0].name, "a");
    }
}

TEST_F(LoadCasesTest, PasteSkipsAHeaderKeepsTextsAndAddsRows) {
    session.ReplaceCaseTable({CaseSigns::Magnitudes, {{"a", "1", "2", "3", 0}}});
    session.CasePasted(
        0, CaseColumn::Name,
        "Имя\tN\tMy\tMz\tДлительность\r\nС1\t1500,5\t20.5\t-3\t1\r\nС2\t7\t8\t9\t\r\n");
    const std::vector<LoadCase> expected = {{"С1", "1500,5", "20.5", "-3", 1},
                                            {"С2", "7", "8", "9", 0}};
    // The header used up no row: the first data line landed on row 0 in place of "a", and the
    // second was added below it. The texts stay as pasted, 1500,5 with a comma and 20.5 with a
    // point.
    EXPECT_EQ(session.cases().rows[0], expected[0]);
    EXPECT_EQ(session.cases().rows[1].name, "С2");
    EXPECT_EQ(session.cases().rows[1].Mz, "9");
    EXPECT_EQ(session.cases().rows.size(), 2u);

    // Numbers a spreadsheet wrote with thousands blanks: no header, the numbers they show.
    session.CasePasted(0, CaseColumn::Nx,
                       "-7 512,3\t1\xC2\xA0"
                       "200\t0\r\n");
    // The pasted literal is split after \xA0 because a hex escape takes in all the hex digits that
    // follow, and 200 would have become part of it. The bytes C2 A0 are a no-break space in UTF-8,
    // so both kinds of blank are removed: "-7 512,3" becomes -7512,3. The paste began at Nx and
    // had three cells, so the name and the duration keep their values.
    EXPECT_EQ(session.cases().rows[0], (LoadCase{"С1", "-7512,3", "1200", "0", 1}));
    EXPECT_EQ(session.cases().rows.size(), 2u);
}

// «Добавить» takes the main window's loads, whose N is compression: under a signed rule the
// new row carries compression's sign and is checked like the main window, not skipped as tension.
TEST_F(LoadCasesTest, AnAddedRowIsCompressionUnderEverySignRule) {
    const struct {
        CaseSigns signs;
        const char* nx;
    } rules[] = {{CaseSigns::Magnitudes, "7700,0"},
                 {CaseSigns::CompressionNegative, "-7700,0"},
                 {CaseSigns::CompressionPositive, "7700,0"}};
    for (const auto& rule : rules) {
        SCOPED_TRACE(static_cast<int>(rule.signs));
        session.ReplaceCaseTable({rule.signs, {}});
        // Inserting into an empty table is the case tested: there is no neighbouring row to take
        // loads from.
        session.CaseRowsInserted(0, 1);
        ASSERT_EQ(session.cases().rows.size(), 1u);
        EXPECT_EQ(session.cases().rows[0].Nx, rule.nx);
        EXPECT_EQ(Result(0).outcome, CaseOutcome::Completed);
        EXPECT_EQ(Result(0).kmaxText, "1,065");
    }
}

TEST_F(LoadCasesTest, CopyingARowToTheMainWindowTypesItsLoads) {
    session.ReplaceCaseTable({CaseSigns::Magnitudes, {{"a", "1500", "20", "30", 1}}});
    session.CaseToMainWindow(0);
    EXPECT_EQ(session.text(TextBox::ED_Nx), "1500");
    EXPECT_EQ(session.text(TextBox::ED_My), "20");
    EXPECT_EQ(session.text(TextBox::ED_Mz), "30");
    EXPECT_EQ(session.input().RG_time_nagruzki, 1);
    // Copying only types the loads. No run follows, so the window has no kmax to show until
    // «Рассчитать» is pressed.
    EXPECT_EQ(session.results().kmaxText, "***");
}

// ---- The project file and the report ----

TEST_F(LoadCasesTest, TheTableTravelsWithTheProjectAndAnEmptyOneLeavesTheFileAsBefore) {
    const std::string plain = folder.File("plain.Vertan");
    SaveAs(plain);
    const std::string bytesBefore = Bytes(plain);

    const LoadCaseTable table{CaseSigns::CompressionNegative,
                              {{"С 1", "-7700,0", "490,5", "196,2", 0}, {"", "abc", "0", "0", 1}}};
    session.ReplaceCaseTable(table);
    const std::string withCases = folder.File("cases.Vertan");
    SaveAs(withCases);
    // The block comes last in the file: its heading, the sign rule as a number (1 for
    // CompressionNegative), then one line per row with tab-separated cells. An empty name gives a
    // line that starts with a tab, and "abc" is written as typed, since saving does not require
    // the loads to be numbers.
    const std::vector<std::string> lines = ReadTextFileLines(withCases);
    const std::vector<std::string> tail(lines.end() - 4, lines.end());
    EXPECT_EQ(tail, (std::vector<std::string>{"[Сочетания нагрузок]", "1",
                                              "С 1\t-7700,0\t490,5\t196,2\t0", "\tabc\t0\t0\t1"}));
    // Opening a file without the block has to clear the table, or the rows of the previous project
    // would stay.
    Open(plain);
    EXPECT_TRUE(session.cases().rows.empty());
    Open(withCases);
    EXPECT_EQ(session.cases(), table);

    session.ReplaceCaseTable({});
    const std::string emptied = folder.File("emptied.Vertan");
    SaveAs(emptied);
    // Compared byte by byte, so an empty table must leave out the heading and the sign rule too.
    EXPECT_EQ(Bytes(emptied), bytesBefore);
}

TEST_F(LoadCasesTest, ADamagedBlockLeavesTheProjectUntouchedAndNamesTheLine) {
    const std::string good = folder.File("good.Vertan");
    SaveAs(good);
    const std::vector<std::string> lines = ReadTextFileLines(good);
    const struct {
        std::vector<std::string> block;
        std::string line;
    } damaged[] = {
        {{"[Сочетания нагрузок]", "3"}, "строка " + std::to_string(lines.size() + 2)},
        {{"[Сочетания нагрузок]", "0", "a\t1\t2\t3"}, "строка " + std::to_string(lines.size() + 3)},
        {{"[Сочетания нагрузок]", "0", "a\t1\t2\t3\t2"},
         "строка " + std::to_string(lines.size() + 3)},
    };
    // Set once before the loop: every failed opening must leave this table and the length in
    // place, so the later files are tried against the same state.
    session.ReplaceCaseTable({CaseSigns::Magnitudes, {{"kept", "1", "2", "3", 0}}});
    TypeAndEnter(TextBox::ED_L, "2500,0");
    for (const auto& d : damaged) {
        std::vector<std::string> file = lines;
        file.insert(file.end(), d.block.begin(), d.block.end());
        const std::string path = folder.File("damaged.Vertan");
        WriteTextFileLines(path, file);
        Open(path);
        const std::vector<std::string> errors = prompts.TakeErrors();
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_NE(errors[0].find(d.line), std::string::npos) << errors[0];
        EXPECT_EQ(session.cases().rows.at(0).name, "kept");
        EXPECT_EQ(session.text(TextBox::ED_L), "2500,0");
    }
}

TEST_F(LoadCasesTest, SectionNineFollowsTheReportOnlyWhenTheTableHasRows) {
    session.Button_CalculateClick();
    prompts.TakeRunMessages();
    const ReportText plain = session.report();
    SetTable({{"С1", "2000", "100", "50", 0}, {"С2", "-5", "1", "1", 1}},
             CaseSigns::CompressionPositive);
    session.Button_CalculateClick();
    prompts.TakeRunMessages();
    const ReportText& withCases = session.report();
    // Must hold before the next check, because std::equal with three iterators reads as many lines
    // from the second report as the first one has.
    ASSERT_GT(withCases.size(), plain.size());
    EXPECT_TRUE(std::equal(plain.begin(), plain.end(), withCases.begin()));
    // Copied out of the report, since the later edits rewrite it. In this copy the title is at
    // index 1, the two rows at 4 and 5, and the governing case and the count at 7 and 8.
    const std::vector<std::string> section(withCases.begin() + static_cast<long>(plain.size()),
                                           withCases.end());
    EXPECT_EQ(section[1], "9 ПРОВЕРКА ПО СОЧЕТАНИЯМ НАГРУЗОК.");
    EXPECT_NE(section[4].find("С1"), std::string::npos);
    EXPECT_NE(section[5].find("растяжение — не проверяется"), std::string::npos);
    // The report numbers the rows from 1, so row 0 of the table is № 1.
    EXPECT_EQ(section[7], "Определяющее сочетание: № 1 «С1», kmax = " + Result(0).kmaxText + ".");
    // The tension row counts here as not checked, which gives 1 of 2 although no checked row
    // fails.
    EXPECT_EQ(section[8],
              "Сочетаний, по которым прочность не обеспечена или не проверена: 1 из 2.");
    // The report ends with the verdict over all the cases, not with section 8's of the main
    // window's loads alone.
    EXPECT_EQ(section.back(),
              "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ НАГРУЗОК: прочность поперечного сечения колонны "
              "обеспечена по проверенным сочетаниям; не проверено или недостоверно: 1.");

    // A table edit rewrites section 9 of the report in place; emptying the table removes it.
    session.CaseRowsDeleted(1, 1);
    session.WaitForCaseChecks();
    EXPECT_EQ(session.report().back(),
              "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ НАГРУЗОК: прочность поперечного сечения колонны "
              "обеспечена.");
    session.CaseRowsDeleted(0, 1);
    // Compared with no wait after the deletion, so the section has to go with the edit itself.
    EXPECT_EQ(session.report(), plain);
}

// Light loads in the main window, every case of the table failing: the report and the line
// beside the main window's verdict end with the cases' verdict, not with section 8's.
TEST_F(LoadCasesTest, TheVerdictOverAllCasesIsTheGoverningCasesBesideTheMainWindowsOwn) {
    Type(TextBox::ED_Nx, "2000,0");
    SetTable({{"Снег", "9000", "300", "100", 0}, {"Ветер", "9500", "100", "50", 0}});
    session.Button_CalculateClick();
    // The test means something only if the two verdicts differ: the main window's own loads pass
    // while the rows of the table fail.
    ASSERT_EQ(session.verdict().kind, VerdictKind::Ensured);
    ASSERT_FALSE(Result(0).ensured());
    EXPECT_EQ(session.report().back(),
              "ВЫВОД ПО ВСЕМ СОЧЕТАНИЯМ НАГРУЗОК: прочность поперечного сечения колонны НЕ "
              "обеспечена.");
    const CaseSummary summary =
        SummarizeCases(session.cases(), session.caseChecks(), session.caseProgress());
    EXPECT_EQ(summary.shortLine, "По сочетаниям: НЕ обеспечена");
    EXPECT_EQ(summary.kind, VerdictKind::NotEnsured);
}

// Holds every worker of the live check before its row until the test opens it; a cancelled
// batch's workers are let go without checking theirs. Counts the rows it let through.
class RowGate {
  public:
    // Runs on the checking threads, once per row. The arrival is announced before the wait, so the
    // test can tell that a computation is under way while the row is still held. When the wait
    // ends because of a stop request, the row is not counted as passed.
    void Pass(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        ++arrived_;
        // notify_all, because the workers and the test wait on the same condition variable for
        // different things, and waking a single waiter could reach the wrong one.
        changed_.notify_all();
        if (!WaitUntilOrStopped(changed_, lock, stop, [this] { return open_; })) return;
        ++passed_;
    }
    // Arrivals are never reset, so this detects only the first one; a later call returns at once.
    void WaitForArrival() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return arrived_ > 0; });
    }
    // The gate does not close again: workers that come later find it open and go through without
    // waiting.
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    int passed() {
        const std::lock_guard lock(mutex_);
        return passed_;
    }

  private:
    // Guards the flag and both counters, which the workers and the test thread use at the same
    // time.
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
    int arrived_ = 0;
    int passed_ = 0;
};

// An edit while a computation is held under way cancels it (none of its rows is checked) and
// starts one over the edited table, whose results are the ones shown.
TEST_F(LoadCasesTest, ANewerEditSupersedesTheComputationUnderWay) {
    RowGate gate;
    // The callback keeps a reference to a local variable while the session belongs to the fixture,
    // so no check may still be running when the test body ends.
    session.SetCaseRowGate([&gate](std::stop_token stop) { gate.Pass(stop); });
    std::vector<LoadCase> many(1000, LoadCase{"x", "2000", "490,5", "196,2", 0});
    // Gives the rows distinct forces from 1000 to 1999, so that a result placed in the wrong row
    // can be told apart.
    for (std::size_t i = 0; i < many.size(); ++i) many[i].Nx = std::to_string(1000 + i);
    session.ReplaceCaseTable({CaseSigns::Magnitudes, many});
    // Makes sure that the edit below meets a computation that has really begun, and not one that
    // is merely queued.
    gate.WaitForArrival();
    ASSERT_TRUE(session.caseProgress().computing);
    EXPECT_EQ(session.caseProgress().done, 0u);

    session.CaseCellEdited(0, CaseColumn::Nx, "7700,0");
    EXPECT_TRUE(session.caseProgress().computing);
    EXPECT_FALSE(session.caseChecks().complete);
    // Opened only after the edit, so the workers of the first computation can have left the gate
    // only by being stopped.
    gate.Open();
    session.WaitForCaseChecks();
    ASSERT_TRUE(session.caseChecks().complete);
    // If rows of the cancelled computation had also gone through, the count would exceed 1000.
    EXPECT_EQ(gate.passed(), 1000);  // the edited table's rows, once each; none of the first
    EXPECT_EQ(Result(0).kmaxText, "1,065");
    // Row 1 was not edited, so its N is still 1001. Its result must equal a direct check of the
    // same case, made outside the background computation.
    EXPECT_EQ(Result(1).kmaxText,
              CheckLoadCase(session.project(), many[1], CaseSigns::Magnitudes).kmaxText);
}

}  // namespace
}  // namespace vertan::testing
