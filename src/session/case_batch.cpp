#include "session/case_batch.h"

#include <algorithm>

namespace vertan {

struct CaseBatch::Job {
    std::optional<CaseChecker> checker;
    std::vector<LoadCase> rows;
    CaseSigns signs = CaseSigns::Magnitudes;
    std::vector<CaseResult> results;
    std::function<void()> finished;
    RowGate gate;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<bool> cancelled{false};
    bool taken = false;
    std::vector<std::jthread> workers;  // last member: joined before the rest is destroyed

    void Work(std::stop_token stop) {
        const std::size_t n = rows.size();
        for (;;) {
            if (cancelled.load(std::memory_order_relaxed)) return;
            const std::size_t i = next.fetch_add(1);
            if (i >= n) return;
            if (gate) gate(stop);
            if (cancelled.load(std::memory_order_relaxed) || stop.stop_requested()) return;
            results[i] = checker->Check(rows[i], signs);
            if (done.fetch_add(1) + 1 == n && finished) finished();
        }
    }
};

CaseBatch::CaseBatch() = default;

CaseBatch::~CaseBatch() {
    Cancel();
}

void CaseBatch::Start(CaseChecker checker, std::vector<LoadCase> rows, CaseSigns signs,
                      unsigned threads, std::function<void()> finished, RowGate gate) {
    Cancel();
    job_ = std::make_unique<Job>();
    Job& job = *job_;
    job.checker.emplace(std::move(checker));
    job.rows = std::move(rows);
    job.signs = signs;
    job.results.resize(job.rows.size());
    job.finished = std::move(finished);
    job.gate = std::move(gate);
    if (job.rows.empty()) {
        if (job.finished) job.finished();
        return;
    }
    if (threads == 0) threads = std::max(2u, std::thread::hardware_concurrency());
    threads = static_cast<unsigned>(std::min<std::size_t>(threads, job.rows.size()));
    for (unsigned t = 0; t < threads; ++t)
        job.workers.emplace_back([&job](std::stop_token stop) { job.Work(stop); });
}

void CaseBatch::Cancel() {
    if (!job_) return;
    job_->cancelled = true;
    job_->workers.clear();  // joins
    job_.reset();
}

// Joins without asking the workers to stop (destroying a jthread would).
void CaseBatch::Wait() {
    if (!job_) return;
    for (std::jthread& worker : job_->workers) worker.join();
    job_->workers.clear();
}

bool CaseBatch::running() const {
    return job_ && job_->done.load() < job_->rows.size();
}

std::size_t CaseBatch::done() const {
    return job_ ? job_->done.load() : 0;
}

std::size_t CaseBatch::total() const {
    return job_ ? job_->rows.size() : 0;
}

std::optional<std::vector<CaseResult>> CaseBatch::TakeResults() {
    if (!job_ || job_->taken || job_->done.load() < job_->rows.size()) return std::nullopt;
    job_->workers.clear();
    job_->taken = true;
    return std::move(job_->results);
}

}  // namespace vertan
