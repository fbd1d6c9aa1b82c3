// The gap buffer against a vector given the same edits: seeded random
// insertions and deletions at random places, runs of typing at one place
// (the gap stays) and jumps between far places (the gap moves both ways),
// growing past the room several times.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <vector>

#include "model/text/gap_buffer.h"

namespace penmoor {
namespace {

std::vector<int32_t> Contents(const GapBuffer<int32_t>& buffer) {
  std::vector<int32_t> out;
  for (const int32_t v : buffer) out.push_back(v);
  return out;
}

struct EditMix {
  uint32_t seed;
  int typingRun;  // insertions in a row at the same place
  int edits;
};

class GapBufferTest : public ::testing::TestWithParam<EditMix> {};

TEST_P(GapBufferTest, HoldsWhatAVectorHoldsAfterTheSameEdits) {
  const EditMix mix = GetParam();
  std::mt19937 gen(mix.seed);
  GapBuffer<int32_t> buffer;
  std::vector<int32_t> reference;
  int32_t next = 0;
  for (int edit = 0; edit < mix.edits; ++edit) {
    const size_t at = gen() % (reference.size() + 1);
    if (gen() % 4 == 0 && !reference.empty()) {
      const size_t first = std::min(at, reference.size() - 1);
      const size_t last = first + 1 + gen() % std::min<size_t>(reference.size() - first, 40);
      buffer.erase(first, last);
      reference.erase(reference.begin() + static_cast<std::ptrdiff_t>(first),
                      reference.begin() + static_cast<std::ptrdiff_t>(last));
    } else {
      size_t caret = at;  // typing moves on after what it put in
      for (int i = 0; i < mix.typingRun; ++i) {
        const size_t n = 1 + gen() % 3;
        buffer.insert(caret, n, next);
        reference.insert(reference.begin() + static_cast<std::ptrdiff_t>(caret), n, next);
        caret += n;
        ++next;
      }
    }
    ASSERT_EQ(buffer.size(), reference.size()) << "edit " << edit;
    for (size_t i = 0; i < reference.size(); i += 1 + reference.size() / 16) {
      ASSERT_EQ(buffer[i], reference[i]) << "edit " << edit << " index " << i;
    }
  }
  EXPECT_EQ(Contents(buffer), reference);
  ASSERT_FALSE(reference.empty());
  EXPECT_EQ(buffer.back(), reference.back());
}

INSTANTIATE_TEST_SUITE_P(Mixes, GapBufferTest,
                         ::testing::Values(EditMix{1, 1, 400}, EditMix{2, 1, 2000}, EditMix{3, 20, 300},
                                           EditMix{4, 60, 200}, EditMix{5, 3, 1000}));

// Reserving makes room without moving what is held, and an insertion
// within the room then needs no more.
TEST(GapBufferReserveTest, RoomReservedKeepsTheContents) {
  GapBuffer<int32_t> buffer;
  buffer.insert(0, 5, 7);
  buffer.insert(2, 1, 9);
  buffer.reserve(1000);
  EXPECT_EQ(Contents(buffer), (std::vector<int32_t>{7, 7, 9, 7, 7, 7}));
  buffer.insert(6, 994, 1);
  EXPECT_EQ(buffer.size(), 1000u);
  EXPECT_EQ(buffer[5], 7);
  EXPECT_EQ(buffer[6], 1);
}

}  // namespace
}  // namespace penmoor
