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

}  // namespace penmoor
