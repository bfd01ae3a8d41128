// The three interaction diagrams of the deformation check for the default project, at the
// accuracy the window draws them, beside BM_CheckOnly/default (one limit-force check of the same
// project); on the caller alone; and of the largest project.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "studies/deformation_diagrams.h"

namespace vertan::bench {
namespace {

void BM_DeformationDiagrams(benchmark::State& state, BenchProject which, int threads) {
    const auto project = OpenBenchProject(which);
    const CheckInputs in = CheckInputsFrom(project->session.project());
    size_t vertices = 0;
    long resultants = 0;
    DiagramControl control;
    control.threads = threads;
    for (auto _ : state) {
        const DeformationDiagrams d = ComputeDeformationDiagrams(in, control);
        vertices = 0;
        for (const PlaneDiagram* c : {&d.nMy, &d.nMz, &d.myMz})
            for (const auto& piece : c->pieces) vertices += piece.size();
        resultants = d.resultants;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["resultants"] = static_cast<double>(resultants);
}

}  // namespace

BENCHMARK_CAPTURE(BM_DeformationDiagrams, default, BenchProject::kDefault, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_DeformationDiagrams, default_one_thread, BenchProject::kDefault, 1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// 900 bars: each resultant sums them all.
BENCHMARK_CAPTURE(BM_DeformationDiagrams, largest, BenchProject::kLargest, 2)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace vertan::bench
