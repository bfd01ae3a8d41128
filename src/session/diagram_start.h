// When the diagrams follow an input change. A computation that took long is not started for
// every keystroke: the diagrams wait until the typing pauses. One that was short starts at
// once, so a keystroke reaches the redrawn diagrams without a wait; a newer change supersedes
// it anyway.
#pragma once

#include <chrono>

namespace vertan {

// The pause in typing the diagrams wait for after a long computation.
inline constexpr std::chrono::milliseconds kTypingPause{120};
// A computation at most this long is short.
inline constexpr std::chrono::milliseconds kShortComputation{20};

// `lastComputation`: how long the last computation of the diagrams took (zero before the first).
constexpr std::chrono::milliseconds DiagramStartDelay(
    std::chrono::steady_clock::duration lastComputation) {
    return lastComputation <= kShortComputation ? std::chrono::milliseconds{0} : kTypingPause;
}

}  // namespace vertan
