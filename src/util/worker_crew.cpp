#include "util/worker_crew.h"

#include <chrono>
#include <thread>

#include "util/kept_threads.h"

namespace vertan {

namespace {

// Rounds follow one another within microseconds, while a sleeping thread takes tens of them to
// wake: a worker still asleep when the caller has taken every job of a short round leaves the
// whole round to the caller. So the threads keep looking this long before they sleep.
constexpr auto kBriefWait = std::chrono::microseconds(300);

}  // namespace

template <typename Done>
bool WorkerCrew::WaitBriefly(Done done) {
    const auto until = std::chrono::steady_clock::now() + kBriefWait;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::yield();
    }
    return true;
}

WorkerCrew::WorkerCrew(int threads) {
    for (int t = 1; t < threads; ++t) {
        KeptThread* kept = kept_threads::Lend([this] { Serve(); });
        // No more threads to be had: the crew works with those it has, or on the caller alone.
        if (!kept) break;
        threads_.push_back(kept);
    }
}

// A plain flag under the mutex rather than a stop token: waiting on a condition with a stop
// token hangs under some Windows runtimes.
WorkerCrew::~WorkerCrew() {
    {
        const std::lock_guard lock(mutex_);
        leaving_ = true;
    }
    wake_.notify_all();
    for (KeptThread* t : threads_) kept_threads::TakeBack(t);
}

void WorkerCrew::ForEach(std::size_t count, const std::function<void(std::size_t)>& job) {
    if (count == 0) return;
    if (threads_.empty() || count == 1) {
        for (std::size_t i = 0; i < count; ++i) job(i);
        return;
    }
    {
        const std::lock_guard lock(mutex_);
        job_ = &job;
        count_ = count;
        next_ = 0;
        busy_ = static_cast<int>(threads_.size());
        ++round_;
    }
    wake_.notify_all();
    TakeJobs();
    WaitBriefly([this] { return busy_ == 0; });
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

// Every kept thread takes part in every round, so a round has ended for all of them before
// the next one is handed out.
void WorkerCrew::Serve() {
    unsigned long seen = 0;
    while (true) {
        WaitBriefly([&] { return leaving_ || round_ != seen; });
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [&] { return leaving_ || round_ != seen; });
            if (leaving_) return;
            seen = round_;
        }
        TakeJobs();
        const std::lock_guard lock(mutex_);
        if (--busy_ == 0) finished_.notify_one();
    }
}

void WorkerCrew::TakeJobs() {
    for (std::size_t i = next_++; i < count_; i = next_++) (*job_)(i);
}

}  // namespace vertan
