// A few threads kept for a whole computation that runs in rounds: each round hands out its
// jobs to the caller and the kept threads, so no thread is started or joined between rounds.
// The threads are borrowed from those kept for the life of the program and given back at the
// end, so a computation after the first starts none.
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <vector>

namespace vertan {

class KeptThread;

class WorkerCrew {
  public:
    // `threads` counts the caller: 1 or less borrows no thread and runs every job on the caller.
    explicit WorkerCrew(int threads);
    ~WorkerCrew();
    WorkerCrew(const WorkerCrew&) = delete;
    WorkerCrew& operator=(const WorkerCrew&) = delete;

    // Runs job(0) … job(count − 1), each once, on the caller and the kept threads, and returns
    // when all have finished. The job must not throw.
    void ForEach(std::size_t count, const std::function<void(std::size_t)>& job);

  private:
    void Serve();
    void TakeJobs();
    // Waits by yielding, for a short while, until `done` holds; false when it still does not.
    template <typename Done>
    static bool WaitBriefly(Done done);

    std::mutex mutex_;
    std::condition_variable wake_, finished_;
    std::atomic<bool> leaving_{false};  // the crew is being taken apart
    const std::function<void(std::size_t)>* job_ = nullptr;
    std::size_t count_ = 0;
    std::atomic<std::size_t> next_{0};
    // Changed under the mutex; read without it while a thread waits briefly before sleeping.
    std::atomic<unsigned long> round_{0};
    std::atomic<int> busy_{0};  // kept threads still working on the round
    std::vector<KeptThread*> threads_;
};

}  // namespace vertan
