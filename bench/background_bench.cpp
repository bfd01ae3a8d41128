// What running a study in the background adds: a request of trivial work until its result is
// taken (the runner's own cost), and the default project's diagrams as the diagrams window has
// them computed, from the session's request to the plots taken — compare with
// BM_Diagrams/default, the same computation called directly.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "util/background_runner.h"

namespace vertan::bench {
namespace {

void BM_RunnerRoundTrip(benchmark::State& state) {
    BackgroundRunner<int> runner;
    int taken = 0;
    for (auto _ : state) {
        runner.Start([](RunControl&) { return 1; });
        runner.Wait();
        taken += runner.TakeResult().value_or(0);
    }
    if (taken != static_cast<int>(state.iterations())) state.SkipWithError("a result was lost");
}

void BM_SessionDiagrams(benchmark::State& state) {
    const auto project = OpenBenchProject(BenchProject::kDefault);
    Session& session = project->session;
    for (auto _ : state) {
        session.StartDiagrams();
        session.WaitForDiagrams();
        benchmark::DoNotOptimize(session.diagramsNumber());
    }
    if (session.diagramPlots()[0].pieces.empty()) state.SkipWithError("no diagrams");
}

}  // namespace

BENCHMARK(BM_RunnerRoundTrip)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SessionDiagrams)
    ->Name("BM_SessionDiagrams/default")
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace vertan::bench
