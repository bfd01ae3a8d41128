/*
 * Turns the texts of a load-case row into a strength verdict, and a list of verdicts into the row
 * that governs. The CaseChecker constructor does the shared work once: three copies of the
 * project, each under its own duration or γbi, with their inputs read. Check then picks the copy
 * for the row, or two copies for a row with a long-term part, and CheckUnder runs the calculation
 * with that row's loads. Checking reads the prepared copies without changing them. Errors of the
 * run become texts in the result, from which CaseVerdictText later takes its words.
 */
#include "studies/case_check.h"

#include <exception>
#include <limits>

#include "calc/column_check.h"
#include "calc/results_display.h"
#include "model/field_naming.h"
#include "model/number_text.h"
#include "util/errors.h"

namespace vertan {

namespace {

// Appends the run's messages straight to the caller's vector, so those shown before an exception
// survive it. The vector is held by reference and must outlive the collector.
class CollectedMessages : public RunMessages {
  public:
    explicit CollectedMessages(std::vector<std::string>& into) : into_(into) {}
    void ShowRunMessage(const std::string& text) override { into_.push_back(text); }

  private:
    std::vector<std::string>& into_;
};

// How far a row is from passing, for the choice of the governing case.
double Severity(const CaseResult& r) {
    // A failed run with kmax of 1 or less has a cause the number does not show, so it ranks above
    // any finite value: a failure at 0.8 outranks a failure at 1.7.
    if (r.failed() && (r.kmax < 0 || r.kmax <= 1)) return std::numeric_limits<double>::infinity();
    return r.kmax;
}

}  // namespace

// Any other text goes on to the run, which stops at it exactly as the main window's would.
bool CaseInTension(const std::string& nx, CaseSigns signs) {
    if (signs == CaseSigns::Magnitudes) return false;
    try {
        const double n = NumberFromText(nx);
        // Zero is not tension under either sign rule. With "-250", CompressionNegative gives false
        // and the opposite setting gives true.
        return signs == CaseSigns::CompressionNegative ? n > 0 : n < 0;
    } catch (const ConversionError&) {
        return false;
    }
}

// The unrounded kmax is compared for completed runs, so two results can differ although their
// kmaxText is the same. Parts are compared by this same operator; the recursion ends there because
// CheckUnder leaves their own parts empty.
bool operator==(const CaseResult& a, const CaseResult& b) {
    return a.outcome == b.outcome && a.runValid == b.runValid && a.kmaxText == b.kmaxText &&
           a.verdictEnsured == b.verdictEnsured && a.messages == b.messages &&
           (a.outcome != CaseOutcome::Completed || a.kmax == b.kmax) && a.parts == b.parts &&
           a.governingPart == b.governingPart && a.deformation == b.deformation;
}

CaseChecker::CaseChecker(const ProjectState& base, const GridState& gridY, const GridState& gridZ)
    : gridY_(gridY), gridZ_(gridZ) {
    // Both grids must be set before this point, since Prepare names a faulty field through
    // NotANumber, which reads them.
    for (int d = 0; d < 2; ++d) Prepare(prepared_[d], base, d, nullptr);
    Prepare(wholeLoad_, base, 1, kWholeLoadGammaBi);
}

void CaseChecker::Prepare(Prepared& prepared, const ProjectState& base, int duration,
                          const char* gammaBi) const {
    prepared.project = base;
    ProjectState& p = prepared.project;
    p.cases = {};
    if (gammaBi) p.input.ED_gamma_bi = gammaBi;
    // What picking another duration (or typing another γbi) does: the refresh step, whose
    // constructive checks read the duration through Eb1. The loads enter no constructive
    // check, so under the window's own materials the base's refresh stands.
    if (p.input.RG_time_nagruzki != duration || gammaBi)
        RefreshUnderDuration(p, LoadDurationOf(duration));
    // A fault in the inputs is stored, not thrown: the checker is still built, and CheckUnder
    // reports the text for every row that gets as far as needing the inputs.
    try {
        prepared.inputs = CheckInputsFrom(p, CheckLoads{});
        prepared.inputs->described = nullptr;  // no report is written
    } catch (const ConversionError& e) {
        prepared.inputsError = NotANumber(e, prepared, LoadCase{});
    } catch (const std::exception& e) {
        prepared.inputsError = e.what();
    }
}

// The field is found by the text it holds, so the row's loads are first put into a copy of the
// project. Otherwise a bad load text would be looked for among the main window's own loads.
std::string CaseChecker::NotANumber(const ConversionError& e, const Prepared& prepared,
                                    const LoadCase& row) const {
    ProjectState typed = prepared.project;
    typed.input.ED_Nx = row.Nx;
    typed.input.ED_My = row.My;
    typed.input.ED_Mz = row.Mz;
    return NotANumberMessage(CaptionOfFieldHolding(typed, gridY_, gridZ_, e.text()), e);
}

namespace {

// Which part of a case checked twice governs: one that was not checked, else the worse failure,
// else a run that is not valid, else the larger kmax (the whole load on a tie).
std::size_t GoverningPart(const CaseResult& whole, const CaseResult& longTerm) {
    // For example, with the whole load failing at 1.4 and the long-term part ensured at 0.9, part
    // 0 governs. If both fail, at 1.4 and 0.9, part 1 governs, as Severity makes the second
    // infinite.
    const CaseResult* parts[2] = {&whole, &longTerm};
    for (std::size_t i = 0; i < 2; ++i)
        if (parts[i]->outcome != CaseOutcome::Completed) return i;
    if (whole.failed() || longTerm.failed()) {
        if (!whole.failed()) return 1;
        if (!longTerm.failed()) return 0;
        return Severity(longTerm) > Severity(whole) ? 1 : 0;
    }
    for (std::size_t i = 0; i < 2; ++i)
        if (!parts[i]->runValid) return i;
    return longTerm.kmax > whole.kmax ? 1 : 0;
}

}  // namespace

CaseResult CaseChecker::Check(const LoadCase& row, CaseSigns signs) const {
    // A row without a long-term part is checked once, with the window's γbi; a duration other than
    // 1 counts as long-term.
    if (!row.hasLongTermPart()) return CheckUnder(prepared_[row.duration == 1 ? 1 : 0], row, signs);
    LoadCase longTerm = row;
    longTerm.Nx = row.Nl;
    longTerm.My = row.Myl;
    longTerm.Mz = row.Mzl;
    std::vector<CaseResult> parts = {CheckUnder(wholeLoad_, row, signs),
                                     CheckUnder(prepared_[0], longTerm, signs)};
    const std::size_t governing = GoverningPart(parts[0], parts[1]);
    CaseResult r = parts[governing];
    // The worse deformation may belong to the part that does not govern strength. WorseDeformation
    // returns a reference into parts, so its value has to be copied before parts is moved away.
    r.deformation = WorseDeformation(parts[0].deformation, parts[1].deformation);
    r.parts = std::move(parts);
    r.governingPart = governing;
    return r;
}

CaseResult CaseChecker::CheckUnder(const Prepared& prepared, const LoadCase& row,
                                   CaseSigns signs) const {
    CaseResult r;
    if (CaseInTension(row.Nx, signs)) {
        r.outcome = CaseOutcome::Tension;
        r.messages.push_back(kTensionNotChecked);
        return r;
    }
    const ProjectState& p = prepared.project;
    if (!p.status.calculateEnabled) {
        r.outcome = CaseOutcome::NotCheckable;
        r.messages.push_back(p.status.message);
        return r;
    }
    CollectedMessages messages(r.messages);
    const CheckSinks sinks{nullptr, &messages, p.decimalSeparator};
    // As «Рассчитать» reads them: the loads first, then the rest of the inputs.
    ColumnInput typed;
    typed.ED_Nx = row.Nx;
    typed.ED_My = row.My;
    typed.ED_Mz = row.Mz;
    // Declared outside the try so that the catch can tell a fault in the loads, where it is still
    // empty, from a later one.
    std::optional<CheckLoads> loads;
    try {
        loads = LoadsFrom(typed);
        // The outcome keeps its default, Abandoned. Loads are read before this test, so a bad load
        // text is reported ahead of a bad input.
        if (!prepared.inputs) {
            WriteInputsBeforeFault(sinks, p, &*loads);
            r.kmaxText = "***";
            r.messages.push_back(prepared.inputsError);
            return r;
        }
        // A copy per call, because prepared is shared by all rows and threads.
        CheckInputs in = *prepared.inputs;
        in.loads = *loads;
        // Done before the strength run, so the deformation result is kept even if that run throws.
        if (withDeformation_) r.deformation = CheckCaseDeformation(in, p.decimalSeparator);
        const CheckResult checked = RunColumnCheck(in, ScanMethod::kFast, sinks);
        r.outcome = CaseOutcome::Completed;
        r.runValid = checked.RunValid;
        r.kmaxText = KmaxText(checked, p.decimalSeparator);
        r.kmax = checked.kmax();
        r.verdictEnsured = checked.ensured();
    } catch (const std::exception& e) {
        if (!loads) WriteInputsBeforeFault(sinks, p, nullptr);
        r.outcome = CaseOutcome::Abandoned;
        r.runValid = false;
        r.kmaxText = "***";
        const auto* notANumber = dynamic_cast<const ConversionError*>(&e);
        // The error goes in last, after any messages the run showed; CaseVerdictText relies on
        // this when it takes the last message.
        r.messages.push_back(notANumber ? NotANumber(*notANumber, prepared, row) : e.what());
    }
    return r;
}

// Prepares all three project states for a single row, so for many rows one CaseChecker should be
// kept and reused.
CaseResult CheckLoadCase(const ProjectState& base, const LoadCase& row, CaseSigns signs) {
    return CaseChecker(base).Check(row, signs);
}

// Rows that were not completed, or whose run is invalid but says ensured, enter neither group.
// With ensured 0.9, failed 1.3 and failed 0.7, the third row governs.
std::optional<std::size_t> GoverningCase(const std::vector<CaseResult>& results) {
    std::optional<std::size_t> failing, ensured;
    for (std::size_t i = 0; i < results.size(); ++i) {
        const CaseResult& r = results[i];
        if (r.failed() && (!failing || Severity(r) > Severity(results[*failing]))) failing = i;
        if (r.ensured() && (!ensured || r.kmax > results[*ensured].kmax)) ensured = i;
    }
    return failing ? failing : ensured;
}

std::string CasePartName(std::size_t part) {
    return part == 0 ? "полная нагрузка" : "длительная часть";
}

std::string CaseVerdictText(const CaseResult& r) {
    if (!r.parts.empty()) {
        // The fields already belong to the governing part; clearing parts in the copy stops the
        // recursion after one step.
        CaseResult governing = r;
        governing.parts.clear();
        return CaseVerdictText(governing) + " (определяет " + CasePartName(r.governingPart) + ")";
    }
    switch (r.outcome) {
        case CaseOutcome::Completed:
            // Tested before validity: an invalid run whose verdict is negative still reads as not
            // ensured.
            if (r.failed()) return "НЕ обеспечена";
            if (r.ensured()) return "обеспечена";
            return "результат недостоверен";
        case CaseOutcome::Tension:
            return kTensionNotChecked;
        case CaseOutcome::NotCheckable:
        case CaseOutcome::Abandoned:
            return r.messages.empty() ? "" : r.messages.back();
    }
    return {};
}

}  // namespace vertan
