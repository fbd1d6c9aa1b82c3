// Work split into numbered chunks, shared between the calling thread and
// a few helper threads.
#pragma once

#include <functional>

namespace penmoor {

// Calls work(k) once for every k in [0, chunks), on the calling thread and
// on up to helpers threads of a pool kept for the process, and returns
// when all have run. Chunks are taken in turn by whichever thread is
// free: a helper that wakes late finds none left and leaves, so a busy
// machine costs no waiting on it. work must be safe to run on several
// threads at once.
void RunShared(unsigned chunks, unsigned helpers, const std::function<void(unsigned)>& work);

// Threads for work on this many items, at least perThread each: asked
// threads when asked > 0, else up to the machine's cores.
unsigned SharedThreads(int asked, size_t items, size_t perThread);

// Work on items cut into chunks for threads threads to take.
struct SharedPlan {
  unsigned chunks = 1;
  unsigned threads = 1;
};
// Threads as SharedThreads gives them and a few chunks for each, of at
// least perChunk items: a thread that starts late then takes fewer, the
// others more, and nobody waits long for the last.
SharedPlan PlanShared(int asked, size_t items, size_t perThread, size_t perChunk);
inline void RunShared(const SharedPlan& plan, const std::function<void(unsigned)>& work) {
  RunShared(plan.chunks, plan.threads - 1, work);
}

}  // namespace penmoor
