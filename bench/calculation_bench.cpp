// The whole calculation run ("Рассчитать"), once with the fast scans and once with the
// straightforward ones, so one run of the suite shows both side by side.
#include <benchmark/benchmark.h>

#include <map>

#include "bench_projects.h"
#include "calc/axis_scan.h"

namespace vertan::bench {

namespace {

// Opening the largest project runs its calculation, so each project is opened once.
Session& Project(BenchProject project) {
    static std::map<BenchProject, std::unique_ptr<BenchSession>> open;
    auto& b = open[project];
    if (!b) b = OpenBenchProject(project);
    return b->session;
}

void BM_CalculationRun(benchmark::State& state, BenchProject project, ScanMethod method) {
    Session& s = Project(project);
    UseScanMethod(method);
    for (auto _ : state) {
        s.Button_CalculateClick();
        benchmark::DoNotOptimize(s.report().data());
    }
    UseScanMethod(ScanMethod::kFast);
    if (!s.lastRunCompleted()) state.SkipWithError("the calculation did not complete");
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

}  // namespace vertan::bench
