// The load-case table checked as a whole on the worker threads: N varied cases against the
// default project, results only. Compare with one check of the same project
// (BM_CheckOnly/default) taken in the same run of the suite.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "session/case_batch.h"

namespace vertan::bench {

namespace {

std::vector<LoadCase> VariedCases(int count) {
    std::vector<LoadCase> rows;
    for (int i = 0; i < count; ++i) {
        LoadCase c;
        c.name = "С" + std::to_string(i + 1);
        c.Nx = std::to_string(1000 + (i * 37) % 8000);
        c.My = std::to_string((i * 13) % 600) + ",5";
        c.Mz = std::to_string((i * 7) % 300);
        c.duration = i % 2;
        rows.push_back(c);
    }
    return rows;
}

void BM_LoadCases(benchmark::State& state) {
    std::unique_ptr<BenchSession> b = OpenBenchProject(BenchProject::kDefault);
    const std::vector<LoadCase> rows = VariedCases(static_cast<int>(state.range(0)));
    CaseBatch batch;
    for (auto _ : state) {
        batch.Start(CaseChecker(b->session.project()), rows, CaseSigns::Magnitudes);
        batch.Wait();
        auto results = batch.TakeResults();
        if (!results || results->size() != rows.size()) state.SkipWithError("no results");
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// As the session's live table checks them: each case by the deformation model too.
void BM_LoadCasesWithDeformation(benchmark::State& state) {
    std::unique_ptr<BenchSession> b = OpenBenchProject(BenchProject::kDefault);
    const std::vector<LoadCase> rows = VariedCases(static_cast<int>(state.range(0)));
    CaseBatch batch;
    for (auto _ : state) {
        CaseChecker checker(b->session.project());
        checker.CheckDeformation(true);
        batch.Start(std::move(checker), rows, CaseSigns::Magnitudes);
        batch.Wait();
        auto results = batch.TakeResults();
        if (!results || results->size() != rows.size()) state.SkipWithError("no results");
        benchmark::DoNotOptimize(results);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

}  // namespace

BENCHMARK(BM_LoadCases)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_LoadCasesWithDeformation)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace vertan::bench
