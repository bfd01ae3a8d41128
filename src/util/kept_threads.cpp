/*
 * Lends detached threads to tasks and parks them for reuse. Lend pops a parked thread or starts
 * one, then passes the task through Give; the thread's loop runs it and clears lent_, which
 * TakeBack awaits before listing the thread again. Each successful Lend needs exactly one
 * TakeBack: a second would list the thread twice, so two tasks could share it.
 */
#include "util/kept_threads.h"

#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace vertan {

// A thread and the task it is lent to. Never freed: a parked thread waits on it until the
// program ends, so it is never joined (the program may end while threads are parked).
class KeptThread {
  public:
    void Give(std::function<void()> task) {
        {
            const std::lock_guard lock(mutex_);
            task_ = std::move(task);
            // Set here, not when the thread wakes, so a TakeBack right after Lend cannot return
            // before the task has run.
            lent_ = true;
        }
        changed_.notify_all();
    }

    void WaitUntilReturned() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return !lent_; });
    }

    void Live() {
        while (true) {
            std::function<void()> task;
            {
                std::unique_lock lock(mutex_);
                changed_.wait(lock, [this] { return task_ != nullptr; });
                task = std::move(task_);
                // A moved-from std::function may still be non-empty; without this reset the wait
                // could pass again with no new task.
                task_ = nullptr;
            }
            task();
            {
                const std::lock_guard lock(mutex_);
                lent_ = false;
            }
            changed_.notify_all();
        }
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::function<void()> task_;
    bool lent_ = false;
};

namespace kept_threads {

namespace {

struct Parked {
    std::mutex mutex;
    std::vector<KeptThread*> threads;
    int started = 0;
};

// Never destroyed: the parked threads outlive every static object.
Parked& TheParked() {
    static Parked* parked = new Parked;
    return *parked;
}

}  // namespace

KeptThread* Lend(std::function<void()> task) {
    Parked& parked = TheParked();
    KeptThread* thread = nullptr;
    {
        const std::lock_guard lock(parked.mutex);
        if (!parked.threads.empty()) {
            thread = parked.threads.back();
            parked.threads.pop_back();
        }
    }
    if (!thread) {
        auto fresh = std::make_unique<KeptThread>();
        try {
            std::thread([kept = fresh.get()] { kept->Live(); }).detach();
        } catch (const std::system_error&) {
            return nullptr;
        }
        // Ownership is released only once the thread has started; after a failed start the
        // unique_ptr frees the object.
        thread = fresh.release();
        const std::lock_guard lock(parked.mutex);
        ++parked.started;
    }
    thread->Give(std::move(task));
    return thread;
}

void TakeBack(KeptThread* thread) {
    // Waits before locking the list, so a long task does not hold up other Lend calls.
    thread->WaitUntilReturned();
    Parked& parked = TheParked();
    const std::lock_guard lock(parked.mutex);
    parked.threads.push_back(thread);
}

int Started() {
    Parked& parked = TheParked();
    const std::lock_guard lock(parked.mutex);
    return parked.started;
}

}  // namespace kept_threads
}  // namespace vertan
