#include "util/worker_crew.h"

namespace vertan {

WorkerCrew::WorkerCrew(int threads) {
    for (int t = 1; t < threads; ++t)
        threads_.emplace_back([this](const std::stop_token& stop) { Serve(stop); });
}

WorkerCrew::~WorkerCrew() {
    for (std::jthread& t : threads_) t.request_stop();
    wake_.notify_all();
    threads_.clear();  // joins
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
    std::unique_lock lock(mutex_);
    finished_.wait(lock, [this] { return busy_ == 0; });
    job_ = nullptr;
}

// Every kept thread takes part in every round, so a round has ended for all of them before
// the next one is handed out.
void WorkerCrew::Serve(const std::stop_token& stop) {
    unsigned long seen = 0;
    while (true) {
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [&] { return round_ != seen; })) return;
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
