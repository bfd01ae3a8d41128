#include "session/section_selection.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <memory>
#include <optional>
#include <thread>
#include <tuple>

#include "calc/column_check.h"
#include "calc/section_layout.h"
#include "calc/sure_failure.h"
#include "model/catalogue.h"
#include "model/number_text.h"
#include "session/case_check.h"
#include "session/results_display.h"
#include "session/session.h"
#include "util/errors.h"
#include "util/number_format.h"

namespace vertan {

namespace {

// The refresh step of an input change, without the picture.
void Refresh(ProjectState& p) {
    p.Recompute();
    UpdateSection(p);
}

std::string DiameterText(double da, char separator) {
    return FormatGeneral(da, separator);
}

int SelectedCount(const CountList& list) {
    return list.position + 2;
}

double Area(const ProjectState& p) {
    return p.layout.ns * p.materials.Fs + p.steel.Fst;
}

// A candidate with its layout read off the updated project.
Candidate Describe(const ProjectState& p, Candidate c) {
    c.barsPlaced = p.layout.ns;
    c.steelKgPerM = SteelKgPerMetre(Area(p));
    const double H = NumberFromText(p.input.ED_H);
    const double B = NumberFromText(p.input.ED_B);
    c.percentage = H * B > 0 ? Area(p) / (B * H) * 100 : 0;
    return c;
}

bool Lighter(const Candidate& a, const Candidate& b) {
    return std::tie(a.steelKgPerM, a.series, a.profilePosition, a.da, a.n_row, a.n_col) <
           std::tie(b.steelKgPerM, b.series, b.profilePosition, b.da, b.n_row, b.n_col);
}

// A load case is ensured when its run is valid, 0 <= kmax <= 1 and no stability line was met.
bool Ensured(const CheckResult& r) {
    return r.RunValid && r.kmax() >= 0 && r.kmax() <= 1 && r.stabilityLines.empty();
}

std::string LoadName(const SelectionLoad& load, int index) {
    return load.name.empty() ? "нагрузка " + std::to_string(index + 1) : load.name;
}

}  // namespace

// Each pick of the window ends in the refresh step, and the refresh step reads nothing but the
// inputs (the count lists take the remembered positions, capped), so one refresh after all the
// picks leaves the project as the picks one by one leave it.
namespace {

// ApplyCandidate on a copy of the base project made by the caller.
void ApplyCandidateTo(ProjectState& p, const Candidate& c) {
    ColumnInput& in = p.input;
    if (in.ComboBox_type_dvutavr != c.series) {
        in.ComboBox_type_dvutavr = c.series;
        ShowSeries(in, p.steel);
    }
    in.series[c.series].position = c.profilePosition;
    LookupProfile(c.profile, in, p.steel);
    in.ED_da = c.daText;
    // A picked count returns its direction to the uniform step, as the lists do.
    in.CB_n_row.position = in.CB_n_row.remembered = c.n_row - 2;
    in.CB_n_col.position = in.CB_n_col.remembered = c.n_col - 2;
    p.spacing.customZ = false;
    p.spacing.customY = false;
    Refresh(p);
}

}  // namespace

ProjectState ApplyCandidate(const ProjectState& base, const Candidate& c) {
    ProjectState p = base;
    ApplyCandidateTo(p, c);
    return p;
}

void PickCandidate(Session& session, const Candidate& c) {
    if (session.input().ComboBox_type_dvutavr != c.series)
        session.ListPicked(ListBox::ComboBox_type_dvutavr, c.series);
    session.ListPicked(static_cast<ListBox>(static_cast<int>(ListBox::CB_dvutavr_B) + c.series),
                       c.profilePosition);
    if (session.input().ED_da != c.daText) {
        session.TextEdited(TextBox::ED_da, c.daText);
        session.TextEnterPressed(TextBox::ED_da);
    }
    session.ListPicked(ListBox::CB_n_row, c.n_row - 2);
    session.ListPicked(ListBox::CB_n_col, c.n_col - 2);
}

std::vector<SelectionLoad> MainWindowLoads(const ProjectState& p) {
    SelectionLoad load;
    load.Nx = NumberFromText(p.input.ED_Nx);
    load.My = NumberFromText(p.input.ED_My);
    load.Mz = NumberFromText(p.input.ED_Mz);
    load.duration = LoadDurationOf(p.input.RG_time_nagruzki);
    return {load};
}

std::vector<SelectionLoad> CaseTableLoads(const LoadCaseTable& table) {
    std::vector<SelectionLoad> loads;
    for (size_t i = 0; i < table.rows.size(); ++i) {
        const LoadCase& row = table.rows[i];
        SelectionLoad load;
        load.name =
            "сочетание " + std::to_string(i + 1) + (row.name.empty() ? "" : " «" + row.name + "»");
        load.duration = LoadDurationOf(row.duration == 1 ? 1 : 0);
        load.unchecked = CaseInTension(row.Nx, table.signs);
        try {
            load.Nx = NumberFromText(row.Nx);
            load.My = NumberFromText(row.My);
            load.Mz = NumberFromText(row.Mz);
        } catch (const ConversionError& e) {
            throw ConversionError(e.text(), load.name + ": «" + e.text() + "» — не число");
        }
        loads.push_back(std::move(load));
    }
    return loads;
}

namespace {

// A candidate with the project as it lays it out, when that is kept for its checks.
struct LaidOutCandidate {
    Candidate candidate;
    std::shared_ptr<const ProjectState> project;
};

// Up to this many candidates (about 16 kB each) keep their laid-out project from the ranking
// to the checks instead of laying it out again.
constexpr size_t kKeptLayouts = 2048;

// The candidates of one profile with one diameter, in the order of the count lists.
void LayOutCandidates(const ProjectState& base, const SelectionSpace& space, Candidate c, bool keep,
                      std::vector<LaidOutCandidate>& out) {
    try {
        c.da = NumberFromText(c.daText);
        if (!space.varyCounts) {
            c.n_row = SelectedCount(base.input.CB_n_row);
            c.n_col = SelectedCount(base.input.CB_n_col);
            if (!keep) {
                out.push_back({Describe(ApplyCandidate(base, c), c), nullptr});
                return;
            }
            auto p = std::make_shared<ProjectState>(base);
            ApplyCandidateTo(*p, c);
            out.push_back({Describe(*p, c), std::move(p)});
            return;
        }
        // The lists offer counts up to a bound the section and the diameter set.
        c.n_row = c.n_col = 2;
        const ProjectState shaped = ApplyCandidate(base, c);
        const int rowsMax = std::min(space.rowsMax, shaped.input.CB_n_row.itemCount + 1);
        const int colsMax = std::min(space.colsMax, shaped.input.CB_n_col.itemCount + 1);
        for (int rows = std::max(2, space.rowsMin); rows <= rowsMax; ++rows)
            for (int cols = std::max(2, space.colsMin); cols <= colsMax; ++cols) {
                c.n_row = rows;
                c.n_col = cols;
                out.push_back({Describe(ApplyCandidate(base, c), c), nullptr});
            }
    } catch (const std::runtime_error&) {
        // A combination the window cannot even lay out is no candidate.
    }
}

bool LighterLaidOut(const LaidOutCandidate& a, const LaidOutCandidate& b) {
    return Lighter(a.candidate, b.candidate);
}

std::vector<LaidOutCandidate> LayOutSpace(const ProjectState& base, const SelectionSpace& space,
                                          int threads, bool keepLayouts) {
    const char sep = base.decimalSeparator;
    std::vector<int> series;
    if (space.allSeries) {
        for (int s = 0; s < kSeriesCount; ++s) series.push_back(s);
    } else if (base.input.ComboBox_type_dvutavr >= 0 &&
               base.input.ComboBox_type_dvutavr < kSeriesCount) {
        series.push_back(base.input.ComboBox_type_dvutavr);
    }
    std::vector<std::string> diameters;
    if (space.varyDiameter) {
        for (const double da : kStandardBarDiameters) diameters.push_back(DiameterText(da, sep));
    } else {
        diameters.push_back(base.input.ED_da);
    }

    std::vector<Candidate> seeds;
    for (const int s : series) {
        const std::vector<std::string>& names = SeriesNames(s);
        for (int pos = 0; pos < static_cast<int>(names.size()); ++pos) {
            for (const std::string& daText : diameters) {
                Candidate c;
                c.series = s;
                c.profilePosition = pos;
                c.profile = names[pos];
                c.daText = daText;
                seeds.push_back(std::move(c));
            }
        }
    }
    // Each profile with each diameter is laid out on its own, on as many threads as asked.
    const bool keep = keepLayouts && !space.varyCounts && seeds.size() <= kKeptLayouts;
    std::vector<std::vector<LaidOutCandidate>> laidOut(seeds.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t i = next++; i < seeds.size(); i = next++)
            LayOutCandidates(base, space, seeds[i], keep, laidOut[i]);
    };
    {
        std::vector<std::jthread> pool;
        for (int t = 1; t < threads; ++t) pool.emplace_back(work);
        work();
    }
    std::vector<LaidOutCandidate> out;
    for (std::vector<LaidOutCandidate>& some : laidOut)
        out.insert(out.end(), std::make_move_iterator(some.begin()),
                   std::make_move_iterator(some.end()));
    std::stable_sort(out.begin(), out.end(), LighterLaidOut);
    return out;
}

}  // namespace

std::vector<Candidate> EnumerateCandidates(const ProjectState& base, const SelectionSpace& space,
                                           int threads) {
    std::vector<Candidate> out;
    for (LaidOutCandidate& c : LayOutSpace(base, space, threads, false))
        out.push_back(std::move(c.candidate));
    return out;
}

namespace {

// The checks of a laid-out candidate. With `quick`, a load under which the column is surely not
// ensured settles the candidate as failing at once, its reason left untold (`untold` set).
void EvaluateLaidOut(const ProjectState& p, const std::vector<SelectionLoad>& loads, bool quick,
                     bool& untold, CandidateOutcome& o) {
    if (!p.status.calculateEnabled) {
        o.reason = p.status.message;
        return;
    }
    const LoadDuration own = LoadDurationOf(p.input.RG_time_nagruzki);
    CheckInputs ownInputs = CheckInputsFrom(p, CheckLoads{});
    // Under the other duration the column is what picking that duration makes of it: its
    // constructive checks read the duration too. Made once, for the first load that needs it;
    // its inputs point into it, so it lives as long as they do.
    std::optional<ProjectState> other;
    std::optional<CheckInputs> otherInputs;
    std::string otherBlocked;
    bool otherMade = false;
    double largestEnsured = -1;
    int checkedLoads = 0;
    for (int i = 0; i < static_cast<int>(loads.size()); ++i) {
        const SelectionLoad& load = loads[i];
        if (load.unchecked) continue;
        ++checkedLoads;
        if (load.duration != own && !otherMade) {
            otherMade = true;
            try {
                other = p;
                other->input.RG_time_nagruzki = load.duration == LoadDuration::kLongTerm ? 0 : 1;
                other->Recompute();
                UpdateSection(*other);
                if (other->status.calculateEnabled)
                    otherInputs = CheckInputsFrom(*other, CheckLoads{});
                else
                    otherBlocked = other->status.message;
            } catch (const std::runtime_error& e) {
                otherBlocked = e.what();
            }
        }
        if (load.duration != own && !otherInputs) {
            o.reason = LoadName(load, i) + ": " + otherBlocked;
            o.governing = i;
            return;
        }
        CheckInputs& in = load.duration != own ? *otherInputs : ownInputs;
        in.loads = LoadsFromKilonewtons(load.Nx, load.My, load.Mz);
        if (quick && SurelyNotEnsured(in)) {
            untold = true;
            o.governing = i;
            return;
        }
        CheckResult r;
        try {
            r = RunColumnCheck(in);
        } catch (const std::runtime_error& e) {
            o.reason = LoadName(load, i) + ": " + e.what();
            o.governing = i;
            o.kmaxText = "***";
            return;
        }
        ResultsDisplay shown;
        ShowResults(r, p.decimalSeparator, shown);
        // One failing load settles a candidate; the rest need not be checked.
        if (!Ensured(r)) {
            o.reason = LoadName(load, i) +
                       ": несущая способность не обеспечена (kmax = " + shown.kmaxText + ")";
            o.governing = i;
            o.kmaxText = shown.kmaxText;
            return;
        }
        if (r.kmax() > largestEnsured) {
            largestEnsured = r.kmax();
            o.governing = i;
            o.kmaxText = shown.kmaxText;
        }
    }
    o.passes = checkedLoads > 0;
    if (checkedLoads == 0) o.reason = "нет нагрузок для проверки";
}

// `laidOut`, when given, is the project as ApplyCandidate(base, c) leaves it.
CandidateOutcome Evaluate(const ProjectState& base, const Candidate& c, const ProjectState* laidOut,
                          const std::vector<SelectionLoad>& loads, bool quick, bool& untold) {
    CandidateOutcome o;
    untold = false;
    try {
        if (laidOut)
            EvaluateLaidOut(*laidOut, loads, quick, untold, o);
        else
            EvaluateLaidOut(ApplyCandidate(base, c), loads, quick, untold, o);
    } catch (const std::runtime_error& e) {
        o.reason = e.what();
    }
    return o;
}

}  // namespace

CandidateOutcome EvaluateCandidate(const ProjectState& base, const Candidate& c,
                                   const std::vector<SelectionLoad>& loads) {
    bool untold = false;
    return Evaluate(base, c, nullptr, loads, false, untold);
}

SelectionResult SelectSections(const ProjectState& base, const std::vector<SelectionLoad>& loads,
                               const SelectionSpace& space, const SelectionControl& control) {
    SelectionResult result;
    const std::vector<LaidOutCandidate> all =
        LayOutSpace(base, space, std::max(1, control.threads), true);
    result.candidates = static_cast<int>(all.size());
    std::vector<CandidateOutcome> outcomes(all.size());
    // A candidate settled as failing before its full check has its reason told only when it is
    // one of the rejected ones shown.
    std::vector<char> untold(all.size(), 0);

    // Candidates are checked in blocks, lightest first; once a block leaves the lightest
    // passing ones certain, the rest is never checked. The blocks grow, so that an answer among
    // the lightest comes at once and a long search starts its threads only a few times.
    const int threads = std::max(1, control.threads);
    size_t block = static_cast<size_t>(16 * threads);
    size_t done = 0;
    while (done < all.size() && static_cast<int>(result.passing.size()) < kSelectionShown) {
        if (control.stop.stop_requested()) {
            result.cancelled = true;
            break;
        }
        const size_t end = std::min(all.size(), done + block);
        std::atomic<size_t> next{done};
        auto work = [&] {
            for (size_t i = next++; i < end; i = next++) {
                if (control.stop.stop_requested()) return;
                bool settledEarly = false;
                outcomes[i] = Evaluate(base, all[i].candidate, all[i].project.get(), loads, true,
                                       settledEarly);
                untold[i] = settledEarly;
            }
        };
        {
            std::vector<std::jthread> pool;
            for (int t = 1; t < threads; ++t) pool.emplace_back(work);
            work();
        }
        if (control.stop.stop_requested()) {
            result.cancelled = true;
            break;
        }
        for (size_t i = done; i < end; ++i) {
            RankedCandidate ranked{all[i].candidate, outcomes[i]};
            if (ranked.outcome.passes) {
                if (static_cast<int>(result.passing.size()) < kSelectionShown)
                    result.passing.push_back(std::move(ranked));
            } else if (static_cast<int>(result.rejected.size()) < kRejectedShown &&
                       static_cast<int>(result.passing.size()) < kSelectionShown) {
                if (untold[i]) ranked.outcome = EvaluateCandidate(base, all[i].candidate, loads);
                result.rejected.push_back(std::move(ranked));
            }
        }
        done = end;
        block = std::min<size_t>(2 * block, 256);
        result.checked = static_cast<int>(done);
        if (control.progress) control.progress(result.checked, result.candidates);
    }
    return result;
}

}  // namespace vertan
