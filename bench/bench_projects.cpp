/*
 * Builds a session for a benchmark by replaying edits, list picks and clicks, then proves the
 * result before anything is timed. OpenBenchProject starts the session, applies the chosen
 * project's events and throws at the first check that fails. The default project gets no events of
 * its own, only the common checks at the end.
 */
#include "bench_projects.h"

#include <algorithm>
#include <stdexcept>

namespace vertan::bench {

namespace {

void Type(Session& s, TextBox box, const std::string& text) {
    s.TextEdited(box, text);
    s.TextEnterPressed(box);
}

void MakeLargest(Session& s) {
    Type(s, TextBox::ED_H, "2000,0");
    Type(s, TextBox::ED_B, "2000,0");
    Type(s, TextBox::ED_da, "12,0");
    s.ListPicked(ListBox::CB_n_row, 28);  // "30"
    s.ListPicked(ListBox::CB_n_col, 28);
    s.CheckClicked(CheckBox::CheckBox_ext, false);
    Type(s, TextBox::ED_Nx, "40000,0");
}

void MakeSmallProfile(Session& s) {
    s.ListPicked(ListBox::ComboBox_type_dvutavr, kSeriesDK);
    s.ListPicked(ListBox::CB_dvutavr_DK, 0);  // "10ДК1"
    Type(s, TextBox::ED_da, "28,0");
    Type(s, TextBox::ED_Nx, "4400,0");
}

// Counts report lines, not mentions: a line naming the formula twice adds one. The largest project
// must give exactly 2, one per axis.
int SecondMethodPasses(const ReportText& report) {
    return static_cast<int>(std::count_if(report.begin(), report.end(), [](const std::string& l) {
        return l.find("формула 4.7.") != std::string::npos;
    }));
}

}  // namespace

std::unique_ptr<BenchSession> OpenBenchProject(BenchProject project) {
    auto b = std::make_unique<BenchSession>();
    Session& s = b->session;
    s.Startup();
    if (project == BenchProject::kLargest) {
        MakeLargest(s);
        // With 29 entries, position 28 is the last, so the pick took the largest count.
        if (s.listItems(ListBox::CB_n_row).size() != 29 || s.listPosition(ListBox::CB_n_col) != 28)
            throw std::runtime_error("the count lists do not offer 30 bars");
        // The passes are counted in the report, so the calculation must run first.
        s.Button_CalculateClick();
        if (SecondMethodPasses(s.report()) != 2)
            throw std::runtime_error("the second method does not run about both axes");
    }
    if (project == BenchProject::kSmallProfile) {
        MakeSmallProfile(s);
        if (s.project().input.ED_da != "28,0" || s.project().steel.hst > 100)
            throw std::runtime_error("the 10ДК1 profile with 28 mm bars is not set");
    }
    // Errors collected since start-up all count, but only the first is thrown.
    if (!b->prompts.errors.empty()) throw std::runtime_error(b->prompts.errors.front());
    if (!s.lastRunCompleted()) throw std::runtime_error("the calculation did not complete");
    if (!s.project().status.calculateEnabled) throw std::runtime_error(s.project().status.message);
    return b;
}

}  // namespace vertan::bench
