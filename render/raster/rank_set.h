// RankSet: a set of small integers (the ranks of the records the walk is
// inside) with constant-time insert, erase and maximum: a hierarchy of
// 64-bit words, each bit of a level telling whether the word below it
// has any bit set. All levels share one array, lowest level first.
#pragma once

#include <bit>
#include <cstdint>
#include <vector>

namespace penmoor {

class RankSet {
 public:
  // Room for ranks 0 .. size - 1; the set is empty afterwards.
  void Reset(uint32_t size) {
    levels_ = 0;
    uint32_t offset = 0;
    do {
      size = (size + 63) / 64;
      offsets_[levels_++] = offset;
      offset += size;
    } while (size > 1 && levels_ < kMaxLevels);
    words_.assign(offset, 0);
  }

  void Insert(uint32_t rank) {
    for (int l = 0; l < levels_; ++l) {
      uint64_t& word = words_[offsets_[l] + (rank >> 6)];
      const uint64_t bit = uint64_t{1} << (rank & 63);
      if (word & bit) return;  // the levels above already know
      word |= bit;
      rank >>= 6;
    }
  }

  void Erase(uint32_t rank) {
    for (int l = 0; l < levels_; ++l) {
      uint64_t& word = words_[offsets_[l] + (rank >> 6)];
      word &= ~(uint64_t{1} << (rank & 63));
      if (word) return;  // the word still has bits: the levels above stay
      rank >>= 6;
    }
  }

  // The largest rank in the set; false when it is empty.
  bool Max(uint32_t& rank) const {
    if (levels_ == 0 || words_[offsets_[levels_ - 1]] == 0) return false;
    rank = 0;
    for (int l = levels_ - 1; l >= 0; --l) {
      const uint64_t word = words_[offsets_[l] + rank];
      rank = rank << 6 | static_cast<uint32_t>(63 - std::countl_zero(word));
    }
    return true;
  }

 private:
  // Four levels hold 64^4 = 16.7 million ranks, far beyond any drawing.
  static constexpr int kMaxLevels = 4;
  std::vector<uint64_t> words_;
  uint32_t offsets_[kMaxLevels] = {};
  int levels_ = 0;
};

}  // namespace penmoor
