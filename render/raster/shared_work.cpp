// Shared work: an atomic counter hands out the chunks; the caller waits
// only for chunks already taken. Helpers are threads of one pool, started
// once and kept: a frame hands out work dozens of times, and starting
// threads for each hand-out cost more than the work they took.
#include "render/raster/shared_work.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <system_error>
#include <thread>

namespace penmoor {
namespace {

constexpr unsigned kMaxSharedThreads = 16;
// PlanShared's chunks per thread: enough that a late thread costs little,
// few enough that handing them out stays cheap.
constexpr unsigned kChunksPerThread = 3;
// A helper out of work watches for more this long before it sleeps: the
// hand-outs of one frame often come closer than a sleeping thread takes
// to wake. Watching longer costs more than it saves once the machine is
// busy: watchers then take the cores the callers need.
constexpr auto kWatchBeforeSleep = std::chrono::microseconds(100);

// Outlives the call in helpers that reach it after it returned.
struct SharedChunks {
  explicit SharedChunks(unsigned count) : chunks(count) {}
  const unsigned chunks;
  const std::function<void(unsigned)>* work = nullptr;  // only read for a chunk taken
  std::atomic<unsigned> next{0};
  std::atomic<unsigned> done{0};
  unsigned helpersWanted = 0;  // under the pool's mutex
};

void TakeChunks(SharedChunks& s) {
  for (unsigned k; (k = s.next.fetch_add(1)) < s.chunks;) {
    (*s.work)(k);
    if (s.done.fetch_add(1) + 1 == s.chunks) s.done.notify_all();
  }
}

// Helper threads waiting for posted work; each joins the oldest post that
// still wants helpers.
class WorkerPool {
 public:
  static WorkerPool& Instance() {
    // Never destroyed: helpers may still wait on it while the process exits.
    static WorkerPool* pool = new WorkerPool;
    return *pool;
  }

  void Post(const std::shared_ptr<SharedChunks>& job, unsigned helpers) {
    unsigned sleeping;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      job->helpersWanted = helpers;
      posted_.push_back(job);
      postedCount_.store(posted_.size(), std::memory_order_release);
      sleeping = idle_;
      for (; threads_ < helpers && threads_ + 1 < kMaxSharedThreads; ++threads_) {
        try {
          std::thread([this] { Serve(); }).detach();
        } catch (const std::system_error&) {
          break;  // no more threads: the caller and those there are take it all
        }
      }
    }
    // Helpers still watching find the post themselves; waking a sleeper
    // costs the caller a system call, so no more are woken than wanted.
    if (sleeping <= helpers) {
      if (sleeping > 0) wake_.notify_all();
    } else {
      for (unsigned k = 0; k < helpers; ++k) wake_.notify_one();
    }
  }

  // The job leaves the posts once its caller has taken the last chunk.
  void Withdraw(const std::shared_ptr<SharedChunks>& job) {
    std::lock_guard<std::mutex> lock(mutex_);
    const auto at = std::find(posted_.begin(), posted_.end(), job);
    if (at != posted_.end()) posted_.erase(at);
    postedCount_.store(posted_.size(), std::memory_order_release);
  }

 private:
  WorkerPool() = default;

  void Serve() {
    for (;;) {
      Watch();
      std::shared_ptr<SharedChunks> job;
      {
        std::unique_lock<std::mutex> lock(mutex_);
        ++idle_;
        wake_.wait(lock, [this] { return !posted_.empty(); });
        --idle_;
        job = posted_.front();
        if (--job->helpersWanted == 0) posted_.pop_front();
        postedCount_.store(posted_.size(), std::memory_order_release);
      }
      TakeChunks(*job);
    }
  }

  // Returns once work is posted or the watch is over.
  void Watch() const {
    const auto until = std::chrono::steady_clock::now() + kWatchBeforeSleep;
    while (postedCount_.load(std::memory_order_acquire) == 0) {
      for (int i = 0; i < kPollsPerClockRead; ++i) {
        if (postedCount_.load(std::memory_order_relaxed) != 0) return;
        Pause();
      }
      if (std::chrono::steady_clock::now() >= until) return;
      std::this_thread::yield();
    }
  }

  static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  static constexpr int kPollsPerClockRead = 64;

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<SharedChunks>> posted_;
  std::atomic<size_t> postedCount_{0};  // posted_.size(), read without the lock
  unsigned threads_ = 0;
  unsigned idle_ = 0;  // asleep or about to sleep
};

}  // namespace

void RunShared(unsigned chunks, unsigned helpers, const std::function<void(unsigned)>& work) {
  auto shared = std::make_shared<SharedChunks>(chunks);
  shared->work = &work;
  helpers = std::min(helpers, chunks > 0 ? chunks - 1 : 0);
  WorkerPool& pool = WorkerPool::Instance();
  if (helpers > 0) pool.Post(shared, helpers);
  TakeChunks(*shared);
  if (helpers > 0) pool.Withdraw(shared);
  for (unsigned done; (done = shared->done.load()) != chunks;) shared->done.wait(done);
}

SharedPlan PlanShared(int asked, size_t items, size_t perThread, size_t perChunk) {
  SharedPlan plan;
  plan.threads = SharedThreads(asked, items, perThread);
  if (plan.threads > 1) {
    plan.chunks =
        static_cast<unsigned>(std::clamp<size_t>(items / perChunk, plan.threads, plan.threads * kChunksPerThread));
  }
  return plan;
}

unsigned SharedThreads(int asked, size_t items, size_t perThread) {
  const unsigned cores = asked > 0 ? static_cast<unsigned>(asked) : std::max(1u, std::thread::hardware_concurrency());
  return static_cast<unsigned>(std::max<size_t>(1, std::min<size_t>({cores, kMaxSharedThreads, items / perThread})));
}

}  // namespace penmoor
