// A whole building's table of forces brought in: 10 000 rows of an element-forces text table in
// tonnes, cut, mapped by its header, converted into kN and read as cases (what the import
// preview does at every change of a choice). And 1 000 cases that carry a long-term part, each
// checked twice, to compare with BM_LoadCases/1000.
#include <benchmark/benchmark.h>

#include "bench_projects.h"
#include "project/force_table.h"
#include "session/case_batch.h"

namespace vertan::bench {

namespace {

std::string ElementForces(int rows) {
    std::string text = "Элемент\tСечение\tРСН\tN\tMk\tMy\tQz\tMz\tQy\n";
    for (int i = 0; i < rows; ++i)
        text += std::to_string(i / 20 + 1) + "\t" + std::to_string(i % 2 + 1) + "\t" +
                std::to_string(i % 10 + 1) + "\t-" + std::to_string(100 + i % 800) + ",25\t0\t" +
                std::to_string(i % 50) + ",5\t1\t" + std::to_string(i % 30) + "\t0\n";
    return text;
}

void BM_ForceTable(benchmark::State& state) {
    const std::string bytes = ElementForces(static_cast<int>(state.range(0)));
    ForceImportSettings settings;
    settings.preset = 2;
    for (auto _ : state) {
        ForceTable table = ReadForceTable(SplitForceText(bytes), settings);
        CaseImport read = CasesFromForceTable(table, 0);
        if (read.rows.size() != static_cast<std::size_t>(state.range(0)))
            state.SkipWithError("rows lost");
        benchmark::DoNotOptimize(read);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void BM_LoadCasesWithLongTermParts(benchmark::State& state) {
    std::unique_ptr<BenchSession> b = OpenBenchProject(BenchProject::kDefault);
    std::vector<LoadCase> rows;
    for (int i = 0; i < state.range(0); ++i) {
        LoadCase c;
        c.name = "С" + std::to_string(i + 1);
        c.Nx = std::to_string(1000 + (i * 37) % 8000);
        c.My = std::to_string((i * 13) % 600) + ",5";
        c.Mz = std::to_string((i * 7) % 300);
        c.Nl = std::to_string(500 + (i * 37) % 4000);
        c.Myl = std::to_string((i * 13) % 300);
        c.Mzl = std::to_string((i * 7) % 150);
        rows.push_back(c);
    }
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

}  // namespace

BENCHMARK(BM_ForceTable)->Arg(10000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadCasesWithLongTermParts)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace vertan::bench
