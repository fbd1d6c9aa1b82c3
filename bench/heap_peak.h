// The most heap a stretch of a benchmark held at once: every allocation
// of the program is counted (this header replaces the global operator new
// and delete, so a program includes it once). Start a stretch with
// HeapPeak::Restart() and read HeapPeak::Since() at its end, in bytes above
// what was held when it started.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <malloc.h>
#include <new>

namespace penmoor::bench {

class HeapPeak {
 public:
  static void Restart() {
    start_ = held_.load();
    peak_ = start_.load();
  }
  static size_t Since() { return peak_.load() - start_.load(); }

  static void* Take(size_t size) {
    void* p = std::malloc(size ? size : 1);
    if (!p) throw std::bad_alloc();
    const size_t now = held_.fetch_add(malloc_usable_size(p)) + malloc_usable_size(p);
    size_t peak = peak_.load();
    while (now > peak && !peak_.compare_exchange_weak(peak, now)) {
    }
    return p;
  }
  static void Give(void* p) {
    if (!p) return;
    held_.fetch_sub(malloc_usable_size(p));
    std::free(p);
  }

 private:
  static inline std::atomic<size_t> held_{0};
  static inline std::atomic<size_t> peak_{0};
  static inline std::atomic<size_t> start_{0};
};

}  // namespace penmoor::bench

void* operator new(size_t size) { return penmoor::bench::HeapPeak::Take(size); }
void* operator new[](size_t size) { return penmoor::bench::HeapPeak::Take(size); }
void operator delete(void* p) noexcept { penmoor::bench::HeapPeak::Give(p); }
void operator delete[](void* p) noexcept { penmoor::bench::HeapPeak::Give(p); }
void operator delete(void* p, size_t) noexcept { penmoor::bench::HeapPeak::Give(p); }
void operator delete[](void* p, size_t) noexcept { penmoor::bench::HeapPeak::Give(p); }
