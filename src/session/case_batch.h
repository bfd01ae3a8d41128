// Checks many load cases on a small pool of worker threads. One batch at a time: starting a
// new one cancels the one before; a cancelled batch hands back nothing. The results are
// collected by the owner (polling, or waiting), so nothing here needs the windowing toolkit.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "studies/case_check.h"

namespace vertan {

class CaseBatch {
  public:
    CaseBatch();
    CaseBatch(const CaseBatch&) = delete;
    CaseBatch& operator=(const CaseBatch&) = delete;
    ~CaseBatch();

    // Checks every row of `rows` with `checker`. `threads` 0 means one per core (at least 2).
    // `finished`, when given, is called on a worker thread once the last row is done.
    void Start(CaseChecker checker, std::vector<LoadCase> rows, CaseSigns signs,
               unsigned threads = 0, std::function<void()> finished = {});
    // Stops the running batch: the rows being checked finish, no other starts.
    void Cancel();
    // Blocks until the running batch has finished (or returns at once when there is none).
    void Wait();

    bool running() const;
    std::size_t done() const;
    std::size_t total() const;

    // The results of a finished batch, once; nothing while it runs or after a cancel.
    std::optional<std::vector<CaseResult>> TakeResults();

  private:
    struct Job;
    std::unique_ptr<Job> job_;
};

}  // namespace vertan
