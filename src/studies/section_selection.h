// Selection of the lightest section that passes: every combination of profile, bar diameter
// and bar counts the user lets vary is laid out as the window would lay it out, ranked by the
// steel it needs per metre of column, and checked in that order, cheapest first, until the
// lightest passing ones are certain. A candidate passes only after the full check of every load.
#pragma once

#include <functional>
#include <optional>
#include <stop_token>
#include <string>
#include <vector>

#include "calc/check_inputs.h"
#include "model/project_state.h"

namespace vertan {

// The standard bar diameters a selection may try, mm.
inline constexpr double kStandardBarDiameters[] = {12, 14, 16, 18, 20, 22, 25, 28, 32, 36, 40};

// Steel per metre of column for an area in mm²: 7850 kg/m³ × 1e-6 m²/mm².
inline double SteelKgPerMetre(double areaMm2) {
    return areaMm2 * 7850e-6;
}

// What may vary; everything else stays as in the main window.
struct SelectionSpace {
    bool allSeries = false;     // profiles of all six series, else of the selected one
    bool varyDiameter = false;  // the standard diameters, else ED_da as typed
    bool varyCounts = false;    // counts within the ranges below, else as selected
    int rowsMin = 2, rowsMax = 30;
    int colsMin = 2, colsMax = 30;
};

// One load the candidates must carry: magnitudes in kN and kN·m, as the load boxes take them.
struct SelectionLoad {
    std::string name;  // how a reason names it; empty: «нагрузка N»
    double Nx = 0, My = 0, Mz = 0;
    LoadDuration duration = LoadDuration::kLongTerm;
    bool unchecked = false;  // a case in tension: the table does not check it, nor does a selection
};

struct Candidate {
    int series = 0;           // position of ComboBox_type_dvutavr
    int profilePosition = 0;  // position in that series' list
    std::string profile;      // the catalogue name
    std::string daText;       // ED_da as it will read
    double da = 0;            // mm
    int n_row = 2, n_col = 2;
    int barsPlaced = 0;             // bars that clash with the I-beam are dropped
    double steelKgPerM = 0;         // (Fst + As,tot) × 7850 kg/m³
    double percentage = 0;          // steel and bars over B·H, %
    double barPercentage = 0;       // the bars alone over B·H, %
    double leastBarPercentage = 0;  // the least the slenderness asks of them, %
};

struct CandidateOutcome {
    bool passes = false;
    std::string kmaxText;  // of the governing load ("***" when its run is not valid)
    int governing = -1;    // index of the governing load, -1 when none was checked
    std::string reason;    // why it fails: the constructive check or the load that is not ensured
    // kmax of the governing load when its run was valid (the failing load that settled a
    // candidate, or the largest of the loads passed); -1 when unknown.
    double kmax = -1;
};

struct RankedCandidate {
    Candidate candidate;
    CandidateOutcome outcome;
};

struct SelectionResult {
    std::vector<RankedCandidate> passing;   // lightest first, at most kSelectionShown
    std::vector<RankedCandidate> rejected;  // the lightest rejected ones, at most kRejectedShown
    int candidates = 0;                     // in the search space
    int checked = 0;  // taken through the checks before the answer was certain
    bool cancelled = false;
    // Left out of the space: their bars are below the least reinforcement for the slenderness.
    int belowMinimum = 0;
    // When nothing passes: the candidate with the smallest known kmax, the lightest of equals.
    std::optional<RankedCandidate> nearest;
};

inline constexpr int kSelectionShown = 20;
inline constexpr int kRejectedShown = 5;

struct SelectionControl {
    std::stop_token stop;
    // Called on the calling thread: candidates checked so far, and how many there are.
    std::function<void(int, int)> progress;
    int threads = 2;
};

// The project as the window leaves it after the user picks the candidate: series, profile,
// ED_da with Enter, the two counts; the section updated as each pick updates it.
ProjectState ApplyCandidate(const ProjectState& base, const Candidate& c);

// Every candidate of the space, laid out, lightest first (ties in the order of the lists),
// without those whose bars fall below MinimumBarPercentage for the column's slenderness; the
// laying out shared among `threads` threads.
std::vector<Candidate> EnumerateCandidates(const ProjectState& base, const SelectionSpace& space,
                                           int threads = 1);

// Constructive checks, then the check under every load, as the window would make them.
CandidateOutcome EvaluateCandidate(const ProjectState& base, const Candidate& c,
                                   const std::vector<SelectionLoad>& loads);

SelectionResult SelectSections(const ProjectState& base, const std::vector<SelectionLoad>& loads,
                               const SelectionSpace& space, const SelectionControl& control = {});

}  // namespace vertan
