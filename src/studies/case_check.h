// One load case checked as the main window checks its own loads: what «Рассчитать» would do with
// the case's N, My, Mz and duration typed into the load boxes. Every case check of the program
// goes through CaseChecker::Check.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "calc/check_inputs.h"
#include "model/load_cases.h"
#include "model/project_state.h"
#include "model/row_spacing.h"
#include "util/errors.h"

namespace vertan {

enum class CaseOutcome {
    Completed,  // the run reached its results (valid or not)
    Abandoned,  // a bad text or an arithmetic fault stopped the run
    NotCheckable,  // the constructive checks disable «Рассчитать» under this case's duration
    Tension,       // the sign setting says the row is in tension: not checked
};

inline constexpr const char* kTensionNotChecked = kCaseTensionText;

// Whether the sign setting reads the row's axial force as tension. Only a force that reads as a
// number can be in tension.
bool CaseInTension(const std::string& nx, CaseSigns signs);

struct CaseResult {
    CaseOutcome outcome = CaseOutcome::Abandoned;
    bool runValid = false;
    std::string kmaxText;  // what ED_kmax would show: the value or "***"; "" when not checked
    double kmax = 0;       // unrounded, when the run completed
    bool verdictEnsured = false;  // the run's verdict line says «обеспечена»
    // In order: the message boxes the run showed (run checks, stability lines), the error that
    // abandoned it, the constructive-check message, or kTensionNotChecked.
    std::vector<std::string> messages;

    // A case with a long-term part is checked twice, as SP 63.13330.2018 (6.1.12) pairs the
    // loads: [0] the whole load short-term with γbi = 1,0, [1] the long-term part long-term
    // with the window's γbi. The fields above are then those of the part that governs.
    std::vector<CaseResult> parts;
    std::size_t governingPart = 0;

    // A checked row whose verdict is «обеспечена» and whose run is valid.
    bool ensured() const { return outcome == CaseOutcome::Completed && runValid && verdictEnsured; }
    // A completed run whose verdict says the strength is not ensured.
    bool failed() const { return outcome == CaseOutcome::Completed && !verdictEnsured; }
};

bool operator==(const CaseResult& a, const CaseResult& b);

// The checks of many cases against one project. What depends only on the project and the
// duration (the materials, the constructive checks, the geometry) is prepared once; each case
// then runs the re-entrant check with its loads, without a report. Check may be called from any
// number of threads at once.
class CaseChecker {
  public:
    // `base`: the main window's project as it stands after its refresh (copied, without its
    // case table); the grids name a spacing that is not a number as the window names it.
    explicit CaseChecker(const ProjectState& base, const GridState& gridY = {},
                         const GridState& gridZ = {});

    // Never throws: every error of the run ends up in the result's messages.
    CaseResult Check(const LoadCase& row, CaseSigns signs) const;

  private:
    // What «Рассчитать» starts from under one duration.
    struct Prepared {
        ProjectState project;               // refreshed under that duration
        std::optional<CheckInputs> inputs;  // without loads; nothing when they cannot be read
        std::string inputsError;            // why they cannot be read
    };
    // `gammaBi`: the γbi typed in instead of the window's, when given.
    void Prepare(Prepared& prepared, const ProjectState& base, int duration,
                 const char* gammaBi) const;
    CaseResult CheckUnder(const Prepared& prepared, const LoadCase& loads, CaseSigns signs) const;
    // A text that is not a number, named by the field the main window would name.
    std::string NotANumber(const ConversionError& e, const Prepared& prepared,
                           const LoadCase& row) const;

    Prepared prepared_[2];  // by the row's duration: 0 long-term, 1 short-term
    Prepared wholeLoad_;    // short-term with γbi = 1,0: the whole load of a paired case
    GridState gridY_, gridZ_;
};

// One case alone (tests, the command line): a checker made for it.
CaseResult CheckLoadCase(const ProjectState& base, const LoadCase& row, CaseSigns signs);

// The governing case: of the rows that fail, the one with the largest kmax (a failure by lost
// stability or by a negative kmax counts as larger than any value); when none fails, the
// ensured row with the largest kmax. Ties go to the first row. Nothing when no row qualifies.
std::optional<std::size_t> GoverningCase(const std::vector<CaseResult>& results);

// The live check of the load-case table.
struct CaseCheckState {
    // One entry per row; an empty entry is still being computed (or was cancelled).
    std::vector<std::optional<CaseResult>> results;
    bool complete = false;  // every row has its result for the table and inputs as they stand
    std::optional<std::size_t> governing;  // when complete
    std::size_t notEnsured = 0;            // when complete: rows not shown to be ensured
    bool cancelled = false;                // the user stopped the computation
    // While the constructive checks disable «Рассчитать»: their message; nothing is checked.
    std::string blocked;
};

// The «Вывод» cell: «обеспечена», «НЕ обеспечена», or why the row has no verdict; for a case
// checked twice, also which part governed.
std::string CaseVerdictText(const CaseResult& r);

// «полная нагрузка» or «длительная часть»: a part of a case checked twice.
std::string CasePartName(std::size_t part);

// The γbi the whole load of a paired case is checked with.
inline constexpr const char* kWholeLoadGammaBi = "1,0";

}  // namespace vertan
