// The whole calculation run ("Рассчитать"), once with the fast scans and once with the
// straightforward ones, so one run of the suite shows both side by side; and the check alone,
// without report text, messages or picture, as the features that run it many times call it; and
// the deformation model's check beside it.
#include <benchmark/benchmark.h>

#include <map>

#include "bench_projects.h"
#include "calc/column_check.h"
#include "calc/deformation_check.h"
#include "session/calculate_command.h"

namespace vertan::bench {

namespace {

// Opening the largest project runs its calculation, so each project is opened once.
Session& Project(BenchProject project) {
    static std::map<BenchProject, std::unique_ptr<BenchSession>> open;
    auto& b = open[project];
    if (!b) b = OpenBenchProject(project);
    return b->session;
}

// What Button_CalculateClick runs, on a copy of the project, with the scans chosen.
void BM_CalculationRun(benchmark::State& state, BenchProject project, ScanMethod method) {
    ProjectState p = Project(project).project();
    QuietPrompts prompts;
    ReportText report;
    ResultsDisplay display;
    for (auto _ : state) {
        PressCalculate(p, report, display, prompts, nullptr, method);
        benchmark::DoNotOptimize(report.data());
    }
    if (!prompts.errors.empty()) state.SkipWithError(prompts.errors.front().c_str());
}

void BM_CheckOnly(benchmark::State& state, BenchProject project) {
    const CheckInputs in = CheckInputsFrom(Project(project).project());
    double kmax = 0;
    for (auto _ : state) {
        kmax = RunColumnCheck(in).kmax();
        benchmark::DoNotOptimize(kmax);
    }
}

// The deformation model's check of the same inputs: λ, and the plane at the design forces.
void BM_DeformationCheck(benchmark::State& state, BenchProject project) {
    const CheckInputs in = CheckInputsFrom(Project(project).project());
    double k = 0;
    for (auto _ : state) {
        k = RunDeformationCheck(in).k();
        benchmark::DoNotOptimize(k);
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_CalculationRun, default_fast, BenchProject::kDefault, ScanMethod::kFast)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalculationRun, default_reference, BenchProject::kDefault,
                  ScanMethod::kReference)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalculationRun, largest_fast, BenchProject::kLargest, ScanMethod::kFast)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CalculationRun, largest_reference, BenchProject::kLargest,
                  ScanMethod::kReference)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckOnly, default, BenchProject::kDefault)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_CheckOnly, largest, BenchProject::kLargest)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeformationCheck, default, BenchProject::kDefault)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DeformationCheck, largest, BenchProject::kLargest)
    ->Unit(benchmark::kMillisecond);

}  // namespace vertan::bench
