// The refresh every input change runs (InvalidateResults, without a drawing): materials,
// count lists, bar layout, constructive checks and the spacing grids.
#include <benchmark/benchmark.h>

#include "bench_projects.h"

namespace vertan::bench {

namespace {

void BM_Keystroke(benchmark::State& state, BenchProject project) {
    std::unique_ptr<BenchSession> b = OpenBenchProject(project);
    Session& s = b->session;
    for (auto _ : state) {
        s.InvalidateResults();
        benchmark::DoNotOptimize(s.project().layout.ns);
    }
    if (!b->prompts.errors.empty()) state.SkipWithError(b->prompts.errors.front().c_str());
}

}  // namespace

BENCHMARK_CAPTURE(BM_Keystroke, default, BenchProject::kDefault)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Keystroke, largest, BenchProject::kLargest)->Unit(benchmark::kMicrosecond);

}  // namespace vertan::bench
