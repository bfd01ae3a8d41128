// Selection of the lightest passing section: the default project, profiles of the К series and
// the standard bar diameters, against the main window's loads, on both cores.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "session/section_selection.h"

namespace vertan::bench {
namespace {

void BM_Selection(benchmark::State& state) {
    const auto project = OpenBenchProject(BenchProject::kDefault);
    const ProjectState& p = project->session.project();
    const std::vector<SelectionLoad> loads = MainWindowLoads(p);
    SelectionSpace space;
    space.varyDiameter = true;
    int passing = 0;
    for (auto _ : state) {
        const SelectionResult r = SelectSections(p, loads, space);
        passing = static_cast<int>(r.passing.size());
        benchmark::DoNotOptimize(r.passing.data());
    }
    state.counters["passing"] = passing;
}

}  // namespace

BENCHMARK(BM_Selection)
    ->Name("BM_Selection/default_profile_da")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace vertan::bench
