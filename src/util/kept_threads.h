// Threads kept for the life of the program and lent to one task at a time. Starting a thread
// costs as much as a check of the column, and the diagrams, which follow every keystroke, make
// a new crew for every computation: a crew borrows its threads here and gives them back.
#pragma once

#include <functional>

namespace vertan {

class KeptThread;

namespace kept_threads {

// Runs `task` on a parked thread, or on a new one; nothing when no thread can be had.
KeptThread* Lend(std::function<void()> task);

// Waits until the task lent with `thread` has returned, then parks the thread again.
void TakeBack(KeptThread* thread);

// How many threads have been started so far.
int Started();

}  // namespace kept_threads
}  // namespace vertan
