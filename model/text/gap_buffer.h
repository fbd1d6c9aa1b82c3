// A sequence kept with a gap where it was last edited, so typing at one
// place moves only what lies between it and the last edit, never the
// whole text behind it. For plain records (copied bytewise, default made).
#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <vector>

namespace penmoor {

template <class T>
class GapBuffer {
 public:
  class ConstIterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = T;
    using difference_type = std::ptrdiff_t;
    using pointer = const T*;
    using reference = const T&;

    ConstIterator() = default;
    ConstIterator(const GapBuffer& buffer, size_t index) : buffer_(&buffer), index_(index) {}
    const T& operator*() const { return (*buffer_)[index_]; }
    const T* operator->() const { return &(*buffer_)[index_]; }
    ConstIterator& operator++() {
      ++index_;
      return *this;
    }
    ConstIterator operator++(int) {
      ConstIterator was = *this;
      ++index_;
      return was;
    }
    friend bool operator==(const ConstIterator& a, const ConstIterator& b) { return a.index_ == b.index_; }

   private:
    const GapBuffer* buffer_ = nullptr;
    size_t index_ = 0;
  };

  size_t size() const { return items_.size() - gapLength_; }
  bool empty() const { return size() == 0; }
  T& operator[](size_t i) { return items_[i < gapStart_ ? i : i + gapLength_]; }
  const T& operator[](size_t i) const { return items_[i < gapStart_ ? i : i + gapLength_]; }
  T& back() { return (*this)[size() - 1]; }
  const T& back() const { return (*this)[size() - 1]; }
  ConstIterator begin() const { return {*this, 0}; }
  ConstIterator end() const { return {*this, size()}; }

  // Room for total items, so insertions up to it cannot fail. Growing
  // may throw std::bad_alloc, which leaves the buffer as it was.
  void reserve(size_t total) {
    if (total > size() + gapLength_) Regrow(gapStart_, total - size());
  }

  // n copies of value before index at; growing as reserve does.
  void insert(size_t at, size_t n, const T& value) {
    if (n > gapLength_) {
      Regrow(at, n);
    } else {
      MoveGapTo(at);
    }
    std::fill_n(items_.begin() + static_cast<std::ptrdiff_t>(gapStart_), n, value);
    gapStart_ += n;
    gapLength_ -= n;
  }

  // The items at indices first up to (not including) last.
  void erase(size_t first, size_t last) {
    MoveGapTo(first);
    gapLength_ += last - first;
  }

 private:
  using Offset = std::ptrdiff_t;

  void MoveGapTo(size_t at) {
    const auto items = items_.begin();
    const auto gapStart = static_cast<Offset>(gapStart_);
    const auto gapEnd = static_cast<Offset>(gapStart_ + gapLength_);
    const auto to = static_cast<Offset>(at);
    if (at < gapStart_) {
      std::copy_backward(items + to, items + gapStart, items + gapEnd);
    } else if (at > gapStart_) {
      std::copy(items + gapEnd, items + gapEnd + (to - gapStart), items + gapStart);
    }
    gapStart_ = at;
  }

  // At least twice the room, so a run of insertions copies the whole
  // sequence only now and then; the gap opens at at.
  void Regrow(size_t at, size_t n) {
    constexpr size_t kLeastCapacity = 16;
    const size_t count = size();
    std::vector<T> grown(std::max({count + n, items_.size() * 2, kLeastCapacity}));
    const size_t tail = count - at;
    for (size_t i = 0; i < at; ++i) grown[i] = (*this)[i];
    for (size_t i = 0; i < tail; ++i) grown[grown.size() - tail + i] = (*this)[at + i];
    items_.swap(grown);
    gapStart_ = at;
    gapLength_ = items_.size() - count;
  }

  std::vector<T> items_;  // the gap is items_[gapStart_, gapStart_ + gapLength_)
  size_t gapStart_ = 0;
  size_t gapLength_ = 0;
};

}  // namespace penmoor
