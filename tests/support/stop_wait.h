// Waits on a condition until it holds or a stop token asks to stop, without a stop callback.
// The waits that take a stop token register one, and removing a callback that another thread is
// running can miss its wake-up with the MinGW runtime: a Windows test run hung there. A short
// timed wait that looks at the token needs no callback.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stop_token>

namespace vertan::testing {

// True when `done` holds, false when the token asked to stop first.
template <typename Done>
bool WaitUntilOrStopped(std::condition_variable& changed, std::unique_lock<std::mutex>& lock,
                        const std::stop_token& stop, Done done) {
    while (!done()) {
        if (stop.stop_requested()) return false;
        changed.wait_for(lock, std::chrono::milliseconds(1));
    }
    return true;
}

}  // namespace vertan::testing
