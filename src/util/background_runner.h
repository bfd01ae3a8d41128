// One piece of background work at a time, on a thread kept for the life of the program: a new
// request supersedes the one before (asked to stop, its result never delivered), a request can
// be cancelled or interrupted, the work reports how far it has gone, and the latest finished
// result waits in a slot until the owner takes it (polling, or told by a callback on the worker
// thread). The studies of the column run on it: the load-case table, the interaction diagrams,
// the selection of a section.
#pragma once

#include <any>
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <utility>

namespace vertan {

class KeptThread;

// How far a request has gone. `computing` holds from the request until its result is taken or
// the request is cancelled or superseded; `total` is 0 while the work does not know it yet.
struct RunProgress {
    bool computing = false;
    std::size_t done = 0, total = 0;
};

// What a piece of work sees of its request: whether to stop, and where to say how far it is.
// Progress may be reported from several threads at once.
class RunControl {
  public:
    std::stop_token stop() const { return stop_; }
    bool stopRequested() const { return stop_.stop_requested(); }
    void SetTotal(std::size_t total) { total_.store(total, std::memory_order_relaxed); }
    void SetDone(std::size_t done) { done_.store(done, std::memory_order_relaxed); }
    void AddDone(std::size_t count = 1) { done_.fetch_add(count, std::memory_order_relaxed); }

  private:
    friend class RunnerCore;
    RunControl(std::stop_token stop, std::size_t total) : stop_(std::move(stop)), total_(total) {}
    std::stop_token stop_;
    std::atomic<std::size_t> done_{0};
    std::atomic<std::size_t> total_;
};

// The runner without the type of its results (see BackgroundRunner).
class RunnerCore {
  public:
    using Work = std::function<std::any(RunControl&)>;

    RunnerCore();
    ~RunnerCore();  // cancels, and waits until the work under way has returned
    RunnerCore(const RunnerCore&) = delete;
    RunnerCore& operator=(const RunnerCore&) = delete;

    // `total`: the progress's total until the work sets it.
    void Start(Work work, std::size_t total);
    void Cancel();
    void Interrupt();
    void Wait();
    RunProgress progress() const;
    std::optional<std::any> Take();
    void SetNotify(std::function<void()> notify);

  private:
    struct Request;
    void Serve();
    void Run(Request& request);

    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::uint64_t latest_ = 0;   // the number of the latest request
    std::uint64_t settled_ = 0;  // the latest request taken or cancelled
    std::unique_ptr<Request> waiting_;
    std::shared_ptr<Request> running_;
    std::optional<std::any> slot_;
    RunProgress delivered_;  // how far the work of the result in the slot went
    bool leaving_ = false;
    KeptThread* thread_ = nullptr;
    std::mutex notifyMutex_;  // held while the callback is called, so replacing it waits
    std::function<void()> notify_;
};

template <typename Result>
class BackgroundRunner {
  public:
    using Work = std::function<Result(RunControl&)>;

    // Starts `work` once the work under way has returned; that work is asked to stop and its
    // result, like one finished and not yet taken, is never delivered. `total`: see RunProgress.
    void Start(Work work, std::size_t total = 0) {
        core_.Start([work = std::move(work)](RunControl& c) { return std::any(work(c)); }, total);
    }
    // Asks the work under way to stop and drops the request: nothing of it is delivered.
    void Cancel() { core_.Cancel(); }
    // Asks the work of the latest request to stop early; what it returns is still delivered
    // (a search that says how far it got).
    void Interrupt() { core_.Interrupt(); }
    // Blocks until no work runs or waits to run (the owner told of a result delivered).
    void Wait() { core_.Wait(); }
    RunProgress progress() const { return core_.progress(); }
    bool computing() const { return progress().computing; }
    // The latest request's result once it has finished, once; nothing before or after.
    std::optional<Result> TakeResult() {
        std::optional<std::any> r = core_.Take();
        if (!r) return std::nullopt;
        return std::any_cast<Result>(std::move(*r));
    }
    // Called on the worker thread when a result is delivered (may be empty). Once this returns
    // the callback replaced is no longer being called and will not be.
    void SetNotify(std::function<void()> notify) { core_.SetNotify(std::move(notify)); }

  private:
    RunnerCore core_;
};

}  // namespace vertan
