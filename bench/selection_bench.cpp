// Selection of the lightest passing section: the default project, profiles of the К series and
// the standard bar diameters, against the main window's loads, on both cores.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "session/selection_commands.h"
#include "studies/section_selection.h"

namespace vertan::bench {
namespace {

void RunSelection(benchmark::State& state, int threads) {
    const auto project = OpenBenchProject(BenchProject::kDefault);
    const ProjectState& p = project->session.project();
    const std::vector<SelectionLoad> loads = MainWindowLoads(p);
    SelectionSpace space;
    space.varyDiameter = true;
    SelectionControl control;
    control.threads = threads;
    int passing = 0;
    for (auto _ : state) {
        const SelectionResult r = SelectSections(p, loads, space, control);
        passing = static_cast<int>(r.passing.size());
        benchmark::DoNotOptimize(r.passing.data());
    }
    state.counters["passing"] = passing;
}

void BM_Selection(benchmark::State& state) {
    RunSelection(state, 2);
}

// On one thread its time is all the work the search does.
void BM_SelectionOneThread(benchmark::State& state) {
    RunSelection(state, 1);
}

}  // namespace

BENCHMARK(BM_Selection)
    ->Name("BM_Selection/default_profile_da")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_SelectionOneThread)
    ->Name("BM_SelectionOneThread/default_profile_da")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace vertan::bench
