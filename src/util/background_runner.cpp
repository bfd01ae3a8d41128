#include "util/background_runner.h"

#include "util/kept_threads.h"

namespace vertan {

struct RunnerCore::Request {
    Request(std::uint64_t n, Work w, std::size_t total)
        : number(n), work(std::move(w)), control(source.get_token(), total) {}
    std::uint64_t number;
    Work work;
    std::stop_source source;  // before `control`, which holds its token
    RunControl control;
};

RunnerCore::RunnerCore() = default;

RunnerCore::~RunnerCore() {
    {
        const std::lock_guard lock(mutex_);
        leaving_ = true;
        settled_ = latest_;
        waiting_.reset();
        if (running_) running_->source.request_stop();
    }
    changed_.notify_all();
    if (thread_) kept_threads::TakeBack(thread_);
}

void RunnerCore::Start(Work work, std::size_t total) {
    std::unique_lock lock(mutex_);
    ++latest_;
    slot_.reset();
    if (running_) running_->source.request_stop();
    waiting_ = std::make_unique<Request>(latest_, std::move(work), total);
    // The thread is borrowed at the first request: an owner that never starts work holds none.
    if (!thread_) thread_ = kept_threads::Lend([this] { Serve(); });
    if (thread_) {
        changed_.notify_all();
        return;
    }
    // No thread to be had: the work runs on the caller, who gets its result when it returns.
    std::shared_ptr<Request> request = std::move(waiting_);
    running_ = request;
    lock.unlock();
    Run(*request);
}

void RunnerCore::Serve() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return leaving_ || waiting_ != nullptr; });
        if (leaving_) return;
        std::shared_ptr<Request> request = std::move(waiting_);
        running_ = request;
        lock.unlock();
        Run(*request);
        lock.lock();
    }
}

// Runs the request's work without the lock, then delivers its result if it is still wanted.
void RunnerCore::Run(Request& request) {
    std::optional<std::any> result;
    try {
        result = request.work(request.control);
    } catch (...) {
        // A work that fails delivers nothing: its request ends as if cancelled.
    }
    bool delivered = false;
    {
        const std::lock_guard lock(mutex_);
        const bool wanted = request.number == latest_ && settled_ != latest_;
        if (wanted && result) {
            slot_ = std::move(result);
            delivered_ = {true, request.control.done_.load(), request.control.total_.load()};
            delivered = true;
        } else if (wanted) {
            settled_ = latest_;
        }
    }
    // The owner is told before the request stops running, so one who waits for the runner to
    // be idle finds the notice given.
    if (delivered) {
        const std::lock_guard lock(notifyMutex_);
        if (notify_) notify_();
    }
    {
        const std::lock_guard lock(mutex_);
        running_.reset();
    }
    changed_.notify_all();
}

void RunnerCore::Cancel() {
    const std::lock_guard lock(mutex_);
    settled_ = latest_;
    waiting_.reset();
    slot_.reset();
    if (running_) running_->source.request_stop();
}

void RunnerCore::Interrupt() {
    const std::lock_guard lock(mutex_);
    if (waiting_)
        waiting_->source.request_stop();
    else if (running_ && running_->number == latest_)
        running_->source.request_stop();
}

void RunnerCore::Wait() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return waiting_ == nullptr && running_ == nullptr; });
}

RunProgress RunnerCore::progress() const {
    const std::lock_guard lock(mutex_);
    if (settled_ == latest_) return {};
    if (slot_) return delivered_;
    const Request* latest = waiting_ ? waiting_.get() : running_.get();
    if (!latest || latest->number != latest_) return {true, 0, 0};
    const std::size_t total = latest->control.total_.load(std::memory_order_relaxed);
    return {true, latest->control.done_.load(std::memory_order_relaxed), total};
}

std::optional<std::any> RunnerCore::Take() {
    const std::lock_guard lock(mutex_);
    if (!slot_) return std::nullopt;
    std::optional<std::any> result = std::move(slot_);
    slot_.reset();
    settled_ = latest_;
    return result;
}

void RunnerCore::SetNotify(std::function<void()> notify) {
    const std::lock_guard lock(notifyMutex_);
    notify_ = std::move(notify);
}

}  // namespace vertan
