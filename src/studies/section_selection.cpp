#include "studies/section_selection.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>

#include "calc/column_check.h"
#include "calc/deformation_check.h"
#include "calc/minimum_reinforcement.h"
#include "calc/results_display.h"
#include "calc/section_layout.h"
#include "calc/verdict.h"
#include "model/catalogue.h"
#include "model/number_text.h"
#include "studies/case_check.h"
#include "studies/sure_failure.h"
#include "util/errors.h"
#include "util/number_format.h"
#include "util/worker_crew.h"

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
    c.barPercentage = H * B > 0 ? p.layout.ns * p.materials.Fs / (B * H) * 100 : 0;
    // A length or size that cannot be read is left to the checks, which name it.
    try {
        c.leastBarPercentage = MinimumBarPercentage(ConcreteSlenderness(p));
    } catch (const std::runtime_error&) {
        c.leastBarPercentage = 0;
    }
    return c;
}

bool BelowMinimum(const Candidate& c) {
    return c.barPercentage < c.leastBarPercentage;
}

bool Lighter(const Candidate& a, const Candidate& b) {
    return std::tie(a.steelKgPerM, a.series, a.profilePosition, a.da, a.n_row, a.n_col) <
           std::tie(b.steelKgPerM, b.series, b.profilePosition, b.da, b.n_row, b.n_col);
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

namespace {

// The base project without its load-case table, which neither the refresh nor the check reads:
// every candidate is laid out on a copy of it.
ProjectState WithoutCases(const ProjectState& base) {
    ProjectState p = base;
    p.cases = {};
    return p;
}

// The series a space tries.
std::vector<int> SpaceSeries(const ProjectState& base, const SelectionSpace& space) {
    std::vector<int> series;
    if (space.allSeries) {
        for (int s = 0; s < kSeriesCount; ++s) series.push_back(s);
    } else if (base.input.ComboBox_type_dvutavr >= 0 &&
               base.input.ComboBox_type_dvutavr < kSeriesCount) {
        series.push_back(base.input.ComboBox_type_dvutavr);
    }
    return series;
}

// The inputs of a candidate's checks, kept from its laying out: what CheckInputsFrom takes from
// the laid-out project, holding only the bars placed (no check reads the others).
struct PreparedChecks {
    bool blocked = false;  // a constructive check fails; `message` tells which
    std::string message;
    MaterialSet materials;
    SteelSection steel;
    int n_row = 0, n_col = 0;
    double step1 = 0, step2 = 0;
    std::vector<BarCentre> bars;
    LoadDuration duration = LoadDuration::kLongTerm;
    double H = 0, B = 0, a1 = 0, a2 = 0, L = 0;
    float Ly = 0, Lz = 0;
};

// Every member of CheckInputs but the loads and the project it describes.
void Pack(const CheckInputs& in, PreparedChecks& k) {
    k.materials = in.materials;
    k.steel = in.steel;
    k.n_row = in.layout.n_row;
    k.n_col = in.layout.n_col;
    k.step1 = in.layout.step1;
    k.step2 = in.layout.step2;
    k.bars.assign(in.layout.bars.begin(), in.layout.bars.begin() + in.layout.ns);
    k.duration = in.duration;
    k.H = in.H;
    k.B = in.B;
    k.a1 = in.a1;
    k.a2 = in.a2;
    k.L = in.L;
    k.Ly = in.Ly;
    k.Lz = in.Lz;
}

void Unpack(const PreparedChecks& k, CheckInputs& in) {
    in.materials = k.materials;
    in.steel = k.steel;
    in.layout.n_row = k.n_row;
    in.layout.n_col = k.n_col;
    in.layout.ns = static_cast<int>(k.bars.size());
    in.layout.step1 = k.step1;
    in.layout.step2 = k.step2;
    std::copy(k.bars.begin(), k.bars.end(), in.layout.bars.begin());
    in.duration = k.duration;
    in.H = k.H;
    in.B = k.B;
    in.a1 = k.a1;
    in.a2 = k.a2;
    in.L = k.L;
    in.Ly = k.Ly;
    in.Lz = k.Lz;
}

// What the checks read, or nothing when taking the inputs fails (the checks then lay the
// candidate out again and meet the fault themselves).
std::unique_ptr<const PreparedChecks> Prepare(const ProjectState& p) {
    auto k = std::make_unique<PreparedChecks>();
    if (!p.status.calculateEnabled) {
        k->blocked = true;
        k->message = p.status.message;
        return k;
    }
    try {
        Pack(CheckInputsFrom(p, CheckLoads{}), *k);
    } catch (const std::runtime_error&) {
        return nullptr;
    }
    return k;
}

// A candidate, with what its checks read when that is kept from the ranking to the checks.
struct LaidOutCandidate {
    Candidate candidate;
    std::unique_ptr<const PreparedChecks> prepared;
};

// Up to this many candidates keep what their checks read instead of being laid out again.
constexpr size_t kPreparedCandidates = 2048;

// A thread's own project and check inputs, reused from candidate to candidate.
struct Scratch {
    ProjectState project;
    CheckInputs inputs;
};

// The candidate laid out on the thread's project.
void LayOut(const ProjectState& from, const Candidate& c, ProjectState& p) {
    p = from;
    ApplyCandidateTo(p, c);
}

// The candidates of one profile with one diameter, in the order of the count lists.
void LayOutCandidates(const ProjectState& from, const SelectionSpace& space, Candidate c,
                      bool prepare, Scratch& w, std::vector<LaidOutCandidate>& out) {
    auto add = [&] {
        LayOut(from, c, w.project);
        out.push_back({Describe(w.project, c), nullptr});
        if (prepare) out.back().prepared = Prepare(w.project);
    };
    try {
        c.da = NumberFromText(c.daText);
        if (!space.varyCounts) {
            c.n_row = SelectedCount(from.input.CB_n_row);
            c.n_col = SelectedCount(from.input.CB_n_col);
            add();
            return;
        }
        // The lists offer counts up to a bound the section and the diameter set.
        c.n_row = c.n_col = 2;
        LayOut(from, c, w.project);
        const int rowsMax = std::min(space.rowsMax, w.project.input.CB_n_row.itemCount + 1);
        const int colsMax = std::min(space.colsMax, w.project.input.CB_n_col.itemCount + 1);
        for (int rows = std::max(2, space.rowsMin); rows <= rowsMax; ++rows)
            for (int cols = std::max(2, space.colsMin); cols <= colsMax; ++cols) {
                c.n_row = rows;
                c.n_col = cols;
                add();
            }
    } catch (const std::runtime_error&) {
        // A combination the window cannot even lay out is no candidate.
    }
}

bool LighterLaidOut(const LaidOutCandidate& a, const LaidOutCandidate& b) {
    return Lighter(a.candidate, b.candidate);
}

// The threads of one search, kept from the laying out to the last block of checks, each
// working on a scratch of its own.
class Crew {
  public:
    explicit Crew(int threads) : threads_(std::max(1, threads)), crew_(threads_) {
        for (int t = 0; t < threads_; ++t) scratch_.push_back(std::make_unique<Scratch>());
    }

    // Runs `work` once for every scratch, on the caller and the kept threads; `work` takes what
    // there is to do from a counter of its own, so whichever thread starts first does the most.
    // It catches what a candidate may throw.
    void Run(const std::function<void(Scratch&)>& work) {
        crew_.ForEach(scratch_.size(), [&](std::size_t t) { work(*scratch_[t]); });
    }

  private:
    int threads_;
    std::vector<std::unique_ptr<Scratch>> scratch_;
    WorkerCrew crew_;
};

// `prepare`: keep what the checks read, when the space is small enough.
// Candidates whose bars fall below the least reinforcement are left out; `belowMinimum`, when
// given, counts them.
std::vector<LaidOutCandidate> LayOutSpace(const ProjectState& from, const std::vector<int>& series,
                                          const SelectionSpace& space, Crew& crew, bool prepare,
                                          int* belowMinimum = nullptr) {
    const char sep = from.decimalSeparator;
    std::vector<std::string> diameters;
    if (space.varyDiameter) {
        for (const double da : kStandardBarDiameters) diameters.push_back(DiameterText(da, sep));
    } else {
        diameters.push_back(from.input.ED_da);
    }

    std::vector<Candidate> seeds;
    for (const int si : series) {
        const std::vector<std::string>& names = SeriesNames(si);
        for (int pos = 0; pos < static_cast<int>(names.size()); ++pos) {
            for (const std::string& daText : diameters) {
                Candidate c;
                c.series = si;
                c.profilePosition = pos;
                c.profile = names[pos];
                c.daText = daText;
                seeds.push_back(std::move(c));
            }
        }
    }
    // The counts the lists may offer within a range, at most.
    auto span = [](int least, int most) {
        return static_cast<size_t>(std::max(0, std::min(most, 30) - std::max(least, 2) + 1));
    };
    const size_t perSeed =
        space.varyCounts ? span(space.rowsMin, space.rowsMax) * span(space.colsMin, space.colsMax)
                         : 1;
    const bool keep = prepare && seeds.size() * perSeed <= kPreparedCandidates;
    // Each profile with each diameter is laid out on its own, on as many threads as asked.
    std::vector<std::vector<LaidOutCandidate>> laidOut(seeds.size());
    std::atomic<size_t> next{0};
    crew.Run([&](Scratch& w) {
        for (size_t i = next++; i < seeds.size(); i = next++)
            LayOutCandidates(from, space, seeds[i], keep, w, laidOut[i]);
    });
    std::vector<LaidOutCandidate> out;
    for (std::vector<LaidOutCandidate>& some : laidOut)
        for (LaidOutCandidate& c : some) {
            if (!BelowMinimum(c.candidate))
                out.push_back(std::move(c));
            else if (belowMinimum)
                ++*belowMinimum;
        }
    std::stable_sort(out.begin(), out.end(), LighterLaidOut);
    return out;
}

}  // namespace

std::vector<Candidate> EnumerateCandidates(const ProjectState& base, const SelectionSpace& space,
                                           int threads) {
    const std::vector<int> series = SpaceSeries(base, space);
    std::vector<Candidate> out;
    Crew crew(std::max(1, threads));
    for (LaidOutCandidate& c : LayOutSpace(WithoutCases(base), series, space, crew, false))
        out.push_back(std::move(c.candidate));
    return out;
}

namespace {

// The checks of every load that is checked, `inputsFor` giving the inputs each is checked with
// (null, with the outcome told, when the column cannot be checked under it). With `quick`, a
// load under which the column is surely not ensured settles the candidate as failing at once,
// its reason left untold (`early` tells what was found instead).
// The deformation model's check of one load: false, with the reason, when it does not ensure
// the column. `kText`/`k`: kНДМ as shown and unrounded (−1 when the check cannot be made).
bool DeformationEnsures(const CheckInputs& in, char separator, std::string& why, std::string& kText,
                        double& k) {
    try {
        const DeformationCheck d = RunDeformationCheck(in);
        kText = DeformationFactorText(d, separator);
        k = d.stabilityLost ? -1 : d.k();
        if (d.ensured()) return true;
        why = d.stabilityLost
                  ? "по деформационной модели потеряна устойчивость"
                  : "по деформационной модели прочность не обеспечена (kНДМ = " + kText + ")";
    } catch (const std::runtime_error& e) {
        why = std::string("проверка по деформационной модели не выполнена: ") + e.what();
        kText = "***";
        k = -1;
    }
    return false;
}

template <class InputsFor>
void CheckEveryLoad(const std::vector<SelectionLoad>& loads, char separator, bool quick,
                    SelectionCriterion criterion, SureFailure& early, CandidateOutcome& o,
                    const InputsFor& inputsFor) {
    const bool byLimitForces = criterion != SelectionCriterion::DeformationModel;
    const bool byDeformation = criterion != SelectionCriterion::LimitForces;
    double largestEnsured = -1;
    int checkedLoads = 0;
    for (int i = 0; i < static_cast<int>(loads.size()); ++i) {
        const SelectionLoad& load = loads[i];
        if (load.unchecked) continue;
        ++checkedLoads;
        CheckInputs* in = inputsFor(i, load);
        if (!in) return;
        in->loads = LoadsFromKilonewtons(load.Nx, load.My, load.Mz);
        if (!byLimitForces) {
            std::string why, kText;
            double k = -1;
            if (!DeformationEnsures(*in, separator, why, kText, k)) {
                o.reason = LoadName(load, i) + ": " + why;
                o.governing = i;
                o.kmaxText = kText;
                o.kmax = k;
                return;
            }
            if (k > largestEnsured) {
                largestEnsured = k;
                o.governing = i;
                o.kmaxText = kText;
                o.kmax = k;
            }
            continue;
        }
        if (quick) {
            early = JudgeBeforeCheck(*in);
            if (early.sure) {
                o.governing = i;
                return;
            }
        }
        CheckResult r;
        try {
            r = RunColumnCheck(*in);
        } catch (const std::runtime_error& e) {
            o.reason = LoadName(load, i) + ": " + e.what();
            o.governing = i;
            o.kmaxText = "***";
            o.kmax = -1;
            return;
        }
        ResultsDisplay shown;
        ShowResults(r, separator, shown);
        // One failing load settles a candidate; the rest need not be checked.
        if (!CheckEnsured(r.RunValid, r.ensured())) {
            // An invalid run says why, as its message box would (on one line).
            std::string why = FirstRunCheckMessage(r, separator);
            std::replace(why.begin(), why.end(), '\n', ' ');
            o.reason = LoadName(load, i) +
                       ": несущая способность не обеспечена (kmax = " + shown.kmaxText + ")" +
                       (why.empty() ? "" : ": " + why);
            o.governing = i;
            o.kmaxText = shown.kmaxText;
            o.kmax = r.RunValid ? r.kmax() : -1;
            return;
        }
        if (byDeformation) {
            std::string why, kText;
            double k = -1;
            if (!DeformationEnsures(*in, separator, why, kText, k)) {
                o.reason = LoadName(load, i) + ": " + why;
                o.governing = i;
                o.kmaxText = shown.kmaxText;
                o.kmax = r.kmax();
                return;
            }
        }
        if (r.kmax() > largestEnsured) {
            largestEnsured = r.kmax();
            o.governing = i;
            o.kmaxText = shown.kmaxText;
            o.kmax = r.kmax();
        }
    }
    o.passes = checkedLoads > 0;
    if (checkedLoads == 0) o.reason = "нет нагрузок для проверки";
}

// The checks of a laid-out candidate.
void EvaluateLaidOut(const ProjectState& p, const std::vector<SelectionLoad>& loads, bool quick,
                     SelectionCriterion criterion, SureFailure& early, CandidateOutcome& o) {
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
    CheckEveryLoad(loads, p.decimalSeparator, quick, criterion, early, o,
                   [&](int i, const SelectionLoad& load) -> CheckInputs* {
                       if (load.duration == own) return &ownInputs;
                       if (!otherMade) {
                           otherMade = true;
                           try {
                               other = ProjectWithDuration(p, load.duration);
                               if (other->status.calculateEnabled)
                                   otherInputs = CheckInputsFrom(*other, CheckLoads{});
                               else
                                   otherBlocked = other->status.message;
                           } catch (const std::runtime_error& e) {
                               otherBlocked = e.what();
                           }
                       }
                       if (!otherInputs) {
                           o.reason = LoadName(load, i) + ": " + otherBlocked;
                           o.governing = i;
                           return nullptr;
                       }
                       return &*otherInputs;
                   });
}

// The checks of a candidate from what its laying out kept, when every checked load has the
// project's own duration. The report's first section reads from the project only which lines
// it prints (hand-set materials, list texts), its values come from the inputs, so the base
// project stands in for the candidate's: the check meets the same faults.
void EvaluatePrepared(const PreparedChecks& k, const ProjectState& base,
                      const std::vector<SelectionLoad>& loads, bool quick,
                      SelectionCriterion criterion, SureFailure& early, CandidateOutcome& o,
                      CheckInputs& in) {
    if (k.blocked) {
        o.reason = k.message;
        return;
    }
    Unpack(k, in);
    in.described = &base;
    CheckEveryLoad(loads, base.decimalSeparator, quick, criterion, early, o,
                   [&](int, const SelectionLoad&) { return &in; });
}

CandidateOutcome Evaluate(const ProjectState& base, const Candidate& c,
                          const std::vector<SelectionLoad>& loads, bool quick,
                          SelectionCriterion criterion, SureFailure& early) {
    CandidateOutcome o;
    early = {};
    try {
        EvaluateLaidOut(ApplyCandidate(base, c), loads, quick, criterion, early, o);
    } catch (const std::runtime_error& e) {
        o.reason = e.what();
    }
    return o;
}

// As Evaluate, on the thread's scratch.
CandidateOutcome EvaluateOnScratch(const ProjectState& from, const ProjectState& base,
                                   const LaidOutCandidate& c,
                                   const std::vector<SelectionLoad>& loads, bool quick,
                                   SelectionCriterion criterion, SureFailure& early, Scratch& w) {
    CandidateOutcome o;
    early = {};
    try {
        if (c.prepared) {
            EvaluatePrepared(*c.prepared, base, loads, quick, criterion, early, o, w.inputs);
        } else {
            LayOut(from, c.candidate, w.project);
            EvaluateLaidOut(w.project, loads, quick, criterion, early, o);
        }
    } catch (const std::runtime_error& e) {
        o.reason = e.what();
    }
    return o;
}

// Whether every load that is checked has the project's own duration, so that the inputs
// kept from laying a candidate out serve all its checks.
bool AllOfOwnDuration(const ProjectState& base, const std::vector<SelectionLoad>& loads) {
    const LoadDuration own = LoadDurationOf(base.input.RG_time_nagruzki);
    return std::all_of(loads.begin(), loads.end(), [own](const SelectionLoad& load) {
        return load.unchecked || load.duration == own;
    });
}

// When nothing passes, the candidate closest to passing: the smallest kmax known, the lightest
// (first) of equals. A candidate settled early by a sure failure has no kmax until its full
// check, and the least kmax its settling found is all that is known of it; so those are
// checked in full least bound first, and only while their bound could still beat the best kmax
// found: a candidate left out has a kmax above it, or a run that is not valid.
std::optional<RankedCandidate> Nearest(const ProjectState& from, const ProjectState& base,
                                       const std::vector<LaidOutCandidate>& all,
                                       const std::vector<SelectionLoad>& loads,
                                       SelectionCriterion criterion,
                                       std::vector<CandidateOutcome>& outcomes,
                                       const std::vector<SureFailure>& early, Crew& crew,
                                       const std::stop_token& stop) {
    std::optional<size_t> best;
    auto consider = [&](size_t i) {
        const double k = outcomes[i].kmax;
        if (!(k >= 0)) return;
        if (!best || k < outcomes[*best].kmax || (k == outcomes[*best].kmax && i < *best)) best = i;
    };
    auto leastKmax = [&](size_t i) {
        return early[i].leastKmax.value_or(-std::numeric_limits<double>::infinity());
    };
    std::vector<size_t> unchecked;
    for (size_t i = 0; i < all.size(); ++i) {
        if (!early[i].sure)
            consider(i);
        else if (!early[i].runInvalid)
            unchecked.push_back(i);
    }
    std::stable_sort(unchecked.begin(), unchecked.end(),
                     [&](size_t a, size_t b) { return leastKmax(a) < leastKmax(b); });
    // Small blocks: the best kmax found in one block usually leaves out all the rest.
    size_t block = 4;
    for (size_t done = 0; done < unchecked.size();) {
        if (stop.stop_requested()) return std::nullopt;
        if (best && leastKmax(unchecked[done]) > outcomes[*best].kmax) break;
        const size_t end = std::min(unchecked.size(), done + block);
        std::atomic<size_t> next{done};
        crew.Run([&](Scratch& w) {
            for (size_t k = next++; k < end; k = next++) {
                if (stop.stop_requested()) return;
                SureFailure ignored;
                const size_t i = unchecked[k];
                outcomes[i] =
                    EvaluateOnScratch(from, base, all[i], loads, false, criterion, ignored, w);
            }
        });
        if (stop.stop_requested()) return std::nullopt;
        for (size_t k = done; k < end; ++k) consider(unchecked[k]);
        done = end;
        block = std::min<size_t>(2 * block, 64);
    }
    if (!best) return std::nullopt;
    return RankedCandidate{all[*best].candidate, outcomes[*best]};
}

}  // namespace

CandidateOutcome EvaluateCandidate(const ProjectState& base, const Candidate& c,
                                   const std::vector<SelectionLoad>& loads,
                                   SelectionCriterion criterion) {
    SureFailure early;
    return Evaluate(base, c, loads, false, criterion, early);
}

SelectionResult SelectSections(const ProjectState& base, const std::vector<SelectionLoad>& loads,
                               const SelectionSpace& space, const SelectionControl& control) {
    SelectionResult result;
    const int threads = std::max(1, control.threads);
    const std::vector<int> series = SpaceSeries(base, space);
    const ProjectState from = WithoutCases(base);
    Crew crew(threads);
    const std::vector<LaidOutCandidate> all =
        LayOutSpace(from, series, space, crew, AllOfOwnDuration(base, loads), &result.belowMinimum);
    result.candidates = static_cast<int>(all.size());
    std::vector<CandidateOutcome> outcomes(all.size());
    // A candidate settled as failing before its full check has its reason told only when it is
    // one of the rejected ones shown.
    std::vector<SureFailure> early(all.size());

    // Candidates are checked in blocks, lightest first; once a block leaves the lightest
    // passing ones certain, the rest is never checked. The blocks grow, so that an answer among
    // the lightest comes at once and a long search waits for its slowest thread only a few times.
    size_t block = static_cast<size_t>(16 * threads);
    size_t done = 0;
    while (done < all.size() && static_cast<int>(result.passing.size()) < kSelectionShown) {
        if (control.stop.stop_requested()) {
            result.cancelled = true;
            break;
        }
        const size_t end = std::min(all.size(), done + block);
        std::atomic<size_t> next{done};
        crew.Run([&](Scratch& w) {
            for (size_t i = next++; i < end; i = next++) {
                if (control.stop.stop_requested()) return;
                outcomes[i] = EvaluateOnScratch(from, base, all[i], loads, true, space.criterion,
                                                early[i], w);
            }
        });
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
                if (early[i].sure)
                    ranked.outcome =
                        EvaluateCandidate(base, all[i].candidate, loads, space.criterion);
                result.rejected.push_back(std::move(ranked));
            }
        }
        done = end;
        block = std::min<size_t>(2 * block, 256);
        result.checked = static_cast<int>(done);
        if (control.progress) control.progress(result.checked, result.candidates);
    }
    if (result.passing.empty() && !result.cancelled)
        result.nearest =
            Nearest(from, base, all, loads, space.criterion, outcomes, early, crew, control.stop);
    return result;
}

}  // namespace vertan
