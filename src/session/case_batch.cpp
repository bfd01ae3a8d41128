/*
 * Checks a batch of load cases off the calling thread: one background run owns the rows, its crew
 * writes each result into the slot of its row's index, and a stop request is looked at before each
 * row.
 */
#include "session/case_batch.h"

#include <algorithm>
#include <memory>
#include <thread>

#include "util/worker_crew.h"

namespace vertan {

void CaseBatch::Start(CaseChecker checker, std::vector<LoadCase> rows, CaseSigns signs,
                      unsigned threads, RowGate gate) {
    Cancel();
    if (threads == 0) threads = std::max(2u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, rows.size()));
    // Counted before the call because the lambda moves `rows` away, and C++ does not fix the order
    // in which arguments are evaluated.
    const std::size_t total = rows.size();
    // The checker is shared by the crew's threads: it keeps nothing between checks.
    auto shared = std::make_shared<const CaseChecker>(std::move(checker));
    runner_.Start(
        [shared, rows = std::move(rows), signs, threads, gate = std::move(gate)](RunControl& run) {
            std::vector<CaseResult> results(rows.size());
            WorkerCrew crew(static_cast<int>(threads));
            crew.ForEach(rows.size(), [&](std::size_t i) {
                if (run.stopRequested()) return;
                if (gate) gate(run.stop());
                // Asked again because the gate may have held the worker until the stop.
                if (run.stopRequested()) return;
                results[i] = shared->Check(rows[i], signs);
                run.AddDone();
            });
            return results;
        },
        total);
}

void CaseBatch::Cancel() {
    runner_.Cancel();
    runner_.Wait();
}

}  // namespace vertan
