// Checks many load cases on a runner in the background, the rows shared by a crew of kept
// threads. One batch at a time: starting a new one supersedes the one before, whose results are
// never handed back, nor those of a cancelled one. The owner collects the results (polling,
// waiting, or told by a callback), so nothing here needs the windowing toolkit.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <stop_token>
#include <vector>

#include "studies/case_check.h"
#include "util/background_runner.h"

namespace vertan {

class CaseBatch {
  public:
    // Called on a worker thread before each row; it may hold the worker until `stop` asks it
    // to stop (the batch is being cancelled). Tests hold a batch there to edit while it runs.
    using RowGate = std::function<void(std::stop_token stop)>;

    // Checks every row of `rows` with `checker`. `threads` 0 means one per core (at least 2).
    // The batch before is cancelled first, as Cancel does.
    void Start(CaseChecker checker, std::vector<LoadCase> rows, CaseSigns signs,
               unsigned threads = 0, RowGate gate = {});
    // Stops the running batch and returns once the rows being checked have finished; no other
    // row starts. So nothing of a cancelled batch still runs beside the next one.
    void Cancel();
    // Blocks until the running batch has finished (or returns at once when there is none).
    void Wait() { runner_.Wait(); }
    // Called on a worker thread when a batch's results are ready to be taken.
    void SetNotify(std::function<void()> notify) { runner_.SetNotify(std::move(notify)); }

    // From the start of a batch until its results are taken or it is cancelled.
    bool running() const { return runner_.computing(); }
    RunProgress progress() const { return runner_.progress(); }

    // The results of the latest batch once it has finished, once; nothing while it runs or
    // after a cancel.
    std::optional<std::vector<CaseResult>> TakeResults() { return runner_.TakeResult(); }

  private:
    BackgroundRunner<std::vector<CaseResult>> runner_;
};

}  // namespace vertan
