// The three interaction diagrams of the default project at the accuracy the window draws them,
// on both cores, beside BM_CheckOnly/default: one check of the same project; on the caller
// alone, which shows how much the second core gives; and of a project whose compressed zone is
// not found over long stretches of N.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "studies/interaction_diagrams.h"

namespace vertan::bench {
namespace {

void BM_Diagrams(benchmark::State& state, BenchProject which, int threads) {
    const auto project = OpenBenchProject(which);
    const CheckInputs in = CheckInputsFrom(project->session.project());
    size_t vertices = 0;
    int checks = 0;
    DiagramControl control;
    control.threads = threads;
    for (auto _ : state) {
        const InteractionDiagrams d = ComputeInteractionDiagrams(in, control);
        vertices = 0;
        for (const PlaneDiagram* c : {&d.nMy, &d.nMz, &d.myMz})
            for (const auto& piece : c->pieces) vertices += piece.size();
        checks = d.forceChecks;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["checks"] = checks;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Diagrams, default, BenchProject::kDefault, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Diagrams, default_one_thread, BenchProject::kDefault, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Diagrams, small_profile, BenchProject::kSmallProfile, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace vertan::bench
