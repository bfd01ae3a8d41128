// The projects the benchmarks time, set up through the window's own events so that they are
// exactly what a user would reach.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "session/session.h"

namespace vertan::bench {

// Answers no question and remembers every message, so a benchmark can tell that its project
// ran cleanly.
class QuietPrompts : public Prompts {
  public:
    std::vector<std::string> errors;

    void ShowRunMessage(const std::string&) override {}
    void ShowError(const std::string& text) override { errors.push_back(text); }
    SaveAnswer AskSaveProject() override { return SaveAnswer::No; }
    bool AskReplaceFile(const std::string&) override { return false; }
    std::optional<std::string> ChooseProjectToOpen(const FileDialogStart&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseProjectToSave(const FileDialogStart&) override {
        return std::nullopt;
    }
    std::optional<std::string> ChooseReportToSave(const FileDialogStart&) override {
        return std::nullopt;
    }
};

// A session without a drawing, and the prompts it reports to.
struct BenchSession {
    QuietPrompts prompts;
    Session session{prompts, nullptr, ','};
};

enum class BenchProject {
    kDefault,  // the project the window starts with
    // The largest the lists allow: H = B = 2000 mm, 12 mm bars, 30 × 30 positions, bars on
    // the whole grid, uniform steps, and an axial force that needs the second method about
    // both axes.
    kLargest,
    // The default project with the 10ДК1 profile, 28 mm bars and N = 4400 kN: over long
    // stretches of N the compressed zone is not found, inside the diagrams and above them.
    kSmallProfile,
};

// The session after start-up and the events that lead to the project. Throws std::runtime_error
// when the project did not come out as intended (an error shown, the second method missing).
std::unique_ptr<BenchSession> OpenBenchProject(BenchProject project);

}  // namespace vertan::bench
