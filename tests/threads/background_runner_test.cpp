// The runner of background work: a newer request supersedes the one under way (its result is
// never delivered), a cancelled request delivers nothing, an interrupted one delivers what its
// work returns, progress is the latest request's, and the latest result waits to be taken once.
// The work is held at gates, so every step is in a known order. The test command also runs
// these under ThreadSanitizer.
#include "util/background_runner.h"

#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <stop_token>
#include <string>

#include "support/stop_wait.h"
#include "util/kept_threads.h"

namespace vertan {
namespace {

// Holds a piece of work until the test opens it or, when `stopLets` is set, until the work is
// asked to stop; says when the work has arrived.
class Gate {
  public:
    explicit Gate(bool stopLets = true) : stopLets_(stopLets) {}

    // True when opened, false when let go by a request to stop.
    bool Hold(std::stop_token stop) {
        std::unique_lock lock(mutex_);
        arrived_ = true;
        changed_.notify_all();
        if (!stopLets_) stop = {};
        return vertan::testing::WaitUntilOrStopped(changed_, lock, stop, [this] { return open_; });
    }
    void WaitForArrival() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return arrived_; });
    }
    void Open() {
        const std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }

  private:
    const bool stopLets_;
    std::mutex mutex_;
    std::condition_variable changed_;
    bool arrived_ = false;
    bool open_ = false;
};

// Work that waits at `gate` and returns `name`, or `name` + " stopped" when let go by a stop.
BackgroundRunner<std::string>::Work HeldWork(Gate& gate, std::string name) {
    return
        [&gate, name](RunControl& run) { return gate.Hold(run.stop()) ? name : name + " stopped"; };
}

BackgroundRunner<std::string>::Work Immediate(std::string name) {
    return [name](RunControl&) { return name; };
}

TEST(BackgroundRunner, ANewerRequestSupersedesTheWorkUnderWay) {
    BackgroundRunner<std::string> runner;
    std::atomic<int> told{0};
    runner.SetNotify([&told] { ++told; });
    Gate first;
    runner.Start(HeldWork(first, "first"));
    first.WaitForArrival();
    Gate second;
    runner.Start(HeldWork(second, "second"));  // the first is asked to stop
    second.WaitForArrival();
    EXPECT_FALSE(runner.TakeResult());  // the first's result was never delivered
    EXPECT_TRUE(runner.computing());
    second.Open();
    runner.Wait();
    EXPECT_EQ(runner.TakeResult(), "second");
    EXPECT_EQ(told, 1);
    EXPECT_FALSE(runner.TakeResult());  // taken once
    EXPECT_FALSE(runner.computing());
}

TEST(BackgroundRunner, AResultNotYetTakenIsSupersededByANewerRequest) {
    BackgroundRunner<std::string> runner;
    runner.Start(Immediate("first"));
    runner.Wait();
    Gate second;
    runner.Start(HeldWork(second, "second"));
    EXPECT_FALSE(runner.TakeResult());
    second.Open();
    runner.Wait();
    EXPECT_EQ(runner.TakeResult(), "second");
}

TEST(BackgroundRunner, ACancelledRequestDeliversNothingAndIsNoLongerComputing) {
    BackgroundRunner<std::string> runner;
    std::atomic<int> told{0};
    runner.SetNotify([&told] { ++told; });
    Gate gate;
    runner.Start(HeldWork(gate, "cancelled"));
    gate.WaitForArrival();
    runner.Cancel();
    EXPECT_FALSE(runner.computing());  // at once, while its work winds down
    runner.Wait();
    EXPECT_FALSE(runner.TakeResult());
    EXPECT_EQ(told, 0);
    // The runner goes on taking requests.
    runner.Start(Immediate("after"));
    runner.Wait();
    EXPECT_EQ(runner.TakeResult(), "after");
}

TEST(BackgroundRunner, AnInterruptedRequestDeliversWhatItsWorkReturns) {
    BackgroundRunner<std::string> runner;
    Gate gate;
    runner.Start(HeldWork(gate, "search"));
    gate.WaitForArrival();
    runner.Interrupt();
    runner.Wait();
    EXPECT_EQ(runner.TakeResult(), "search stopped");
}

TEST(BackgroundRunner, ProgressIsTheLatestRequestsUntilItsResultIsTaken) {
    BackgroundRunner<std::string> runner;
    EXPECT_FALSE(runner.progress().computing);
    // The first ignores the request to stop until it is opened: the second waits behind it.
    Gate first(false);
    runner.Start(
        [&first](RunControl& run) {
            run.SetTotal(100);
            run.AddDone(40);
            first.Hold(run.stop());
            return std::string("first");
        },
        100);
    first.WaitForArrival();
    EXPECT_EQ(runner.progress().done, 40u);
    EXPECT_EQ(runner.progress().total, 100u);

    Gate second;
    runner.Start(
        [&second](RunControl& run) {
            run.AddDone(3);
            run.AddDone(2);
            second.Hold(run.stop());
            return std::string("second");
        },
        7);
    RunProgress waiting = runner.progress();  // the second's, not yet started
    EXPECT_TRUE(waiting.computing);
    EXPECT_EQ(waiting.done, 0u);
    EXPECT_EQ(waiting.total, 7u);
    first.Open();
    second.WaitForArrival();
    EXPECT_EQ(runner.progress().done, 5u);
    EXPECT_EQ(runner.progress().total, 7u);
    second.Open();
    runner.Wait();
    const RunProgress finished = runner.progress();  // finished, not yet taken
    EXPECT_TRUE(finished.computing);
    EXPECT_EQ(finished.done, 5u);
    EXPECT_EQ(runner.TakeResult(), "second");
    EXPECT_FALSE(runner.progress().computing);
}

TEST(BackgroundRunner, AWorkThatFailsDeliversNothing) {
    BackgroundRunner<std::string> runner;
    runner.Start([](RunControl&) -> std::string { throw std::runtime_error("fault"); });
    runner.Wait();
    EXPECT_FALSE(runner.computing());
    EXPECT_FALSE(runner.TakeResult());
}

// A runner borrows one kept thread at its first request and gives it back when it goes, so
// runners one after another start no thread.
TEST(BackgroundRunner, RunnersOneAfterAnotherShareTheKeptThreads) {
    {
        BackgroundRunner<std::string> warm;
        warm.Start(Immediate("warm"));
    }
    const int started = kept_threads::Started();
    for (int i = 0; i < 20; ++i) {
        Gate gate;  // outlives the runner, whose work it holds
        BackgroundRunner<std::string> runner;
        runner.Start(HeldWork(gate, "left"));  // still held when the runner goes
        gate.WaitForArrival();
    }
    EXPECT_EQ(kept_threads::Started(), started);
}

}  // namespace
}  // namespace vertan
