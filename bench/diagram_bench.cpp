// The three interaction diagrams of the default project at the accuracy the window draws them,
// on both cores, beside BM_CheckOnly/default: one check of the same project.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "calc/interaction_diagrams.h"

namespace vertan::bench {
namespace {

void BM_Diagrams(benchmark::State& state) {
    const auto project = OpenBenchProject(BenchProject::kDefault);
    const CheckInputs in = CheckInputsFrom(project->session.project());
    size_t vertices = 0;
    int checks = 0;
    for (auto _ : state) {
        const InteractionDiagrams d = ComputeInteractionDiagrams(in);
        vertices = 0;
        for (const DiagramCurve* c : {&d.nMy, &d.nMz, &d.myMz})
            for (const auto& piece : c->pieces) vertices += piece.size();
        checks = d.forceChecks;
        benchmark::DoNotOptimize(vertices);
    }
    state.counters["vertices"] = static_cast<double>(vertices);
    state.counters["checks"] = checks;
}

}  // namespace

BENCHMARK(BM_Diagrams)->Name("BM_Diagrams/default")->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace vertan::bench
