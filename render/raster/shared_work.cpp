// Shared work: an atomic counter hands out the chunks; the caller waits
// only for chunks already taken.
#include "render/raster/shared_work.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace penmoor {
namespace {

constexpr unsigned kMaxSharedThreads = 16;

// Outlives the call in helpers that start after it returned.
struct SharedChunks {
  explicit SharedChunks(unsigned count) : chunks(count) {}
  const unsigned chunks;
  const std::function<void(unsigned)>* work = nullptr;  // only read for a chunk taken
  std::atomic<unsigned> next{0};
  unsigned done = 0;  // under mutex
  std::mutex mutex;
  std::condition_variable allDone;
};

void TakeChunks(SharedChunks& s) {
  for (unsigned k; (k = s.next.fetch_add(1)) < s.chunks;) {
    (*s.work)(k);
    std::lock_guard<std::mutex> lock(s.mutex);
    if (++s.done == s.chunks) s.allDone.notify_all();
  }
}

}  // namespace

void RunShared(unsigned chunks, unsigned helpers, const std::function<void(unsigned)>& work) {
  auto shared = std::make_shared<SharedChunks>(chunks);
  shared->work = &work;
  for (unsigned h = 0; h < helpers && h + 1 < chunks; ++h) {
    try {
      std::thread([shared] { TakeChunks(*shared); }).detach();
    } catch (const std::system_error&) {
      break;  // no more threads: the calling thread takes the rest
    }
  }
  TakeChunks(*shared);
  std::unique_lock<std::mutex> lock(shared->mutex);
  shared->allDone.wait(lock, [&] { return shared->done == chunks; });
}

unsigned SharedThreads(int asked, size_t items, size_t perThread) {
  const unsigned cores = asked > 0 ? static_cast<unsigned>(asked) : std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::max<size_t>(1, std::min<size_t>({cores, kMaxSharedThreads, items / perThread})));
}

}  // namespace penmoor
