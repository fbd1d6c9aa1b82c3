// The "kern" table reader on tables built byte by byte.
#include "platform/fonts/kern_table.h"

#include <gtest/gtest.h>

#include <vector>

namespace penmoor {
namespace {

struct KernPair {
  uint16_t left, right;
  int16_t value;
};

struct KernTableBuilder {
  std::vector<uint8_t> bytes{0, 0, 0, 0};  // version 0, no subtables yet

  void U16(uint16_t v) {
    bytes.push_back(static_cast<uint8_t>(v >> 8));
    bytes.push_back(static_cast<uint8_t>(v));
  }

  // A format 0 subtable; its length field is the true length cut to 16
  // bits, as writers do.
  KernTableBuilder& Subtable(uint16_t coverage, const std::vector<KernPair>& pairs) {
    ++bytes[3];
    U16(0);
    U16(static_cast<uint16_t>(14 + 6 * pairs.size()));
    U16(coverage);
    U16(static_cast<uint16_t>(pairs.size()));
    U16(0), U16(0), U16(0);  // search hints, never trusted
    for (const KernPair& p : pairs) {
      U16(p.left), U16(p.right), U16(static_cast<uint16_t>(p.value));
    }
    return *this;
  }
};

constexpr uint16_t kHorizontal = 0x0001;

std::vector<GlyphKerning> Read(const std::vector<uint8_t>& bytes) {
  return ReadKernTable(bytes.data(), bytes.size());
}

TEST(KernTable, PairsComeBackSortedAndSubtablesCombine) {
  KernTableBuilder table;
  table.Subtable(kHorizontal, {{9, 2, -40}, {3, 4, -10}, {3, 1, 25}})
      .Subtable(kHorizontal, {{3, 4, -5}, {9, 2, 40}})          // adds: 9,2 comes to 0
      .Subtable(kHorizontal | 0x0008, {{3, 1, 7}})              // override
      .Subtable(kHorizontal | 0x0004, {{5, 5, -99}})            // cross-stream: skipped
      .Subtable(0x0000, {{6, 6, -99}});                         // vertical: skipped
  const std::vector<GlyphKerning> pairs = Read(table.bytes);
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0].left, 3);
  EXPECT_EQ(pairs[0].right, 1);
  EXPECT_EQ(pairs[0].amount, 7);
  EXPECT_EQ(pairs[1].left, 3);
  EXPECT_EQ(pairs[1].right, 4);
  EXPECT_EQ(pairs[1].amount, -15);
}

TEST(KernTable, LargeSubtableWhoseLengthFieldWrapped) {
  std::vector<KernPair> many;
  for (uint16_t i = 0; i < 12000; ++i) many.push_back({i, 1, -1});
  KernTableBuilder table;
  table.Subtable(kHorizontal, many).Subtable(kHorizontal, {{0, 1, -2}});
  const std::vector<GlyphKerning> pairs = Read(table.bytes);
  ASSERT_EQ(pairs.size(), 12000u);
  EXPECT_EQ(pairs.front().amount, -3) << "the second subtable was found after the first";
}

TEST(KernTable, DamagedTablesGiveWhatWasReadBeforeTheDamage) {
  KernTableBuilder table;
  table.Subtable(kHorizontal, {{1, 2, -3}}).Subtable(kHorizontal, {{4, 5, -6}, {7, 8, -9}});
  std::vector<uint8_t> cut = table.bytes;
  cut.resize(cut.size() - 3);  // the last pair is short
  const std::vector<GlyphKerning> pairs = Read(cut);
  ASSERT_EQ(pairs.size(), 1u);
  EXPECT_EQ(pairs[0].left, 1);

  EXPECT_TRUE(Read({}).empty());
  EXPECT_TRUE(Read({0, 1, 0, 1}).empty()) << "only version 0 tables are read";
  std::vector<uint8_t> claimsMore = table.bytes;
  claimsMore[3] = 200;  // more subtables than there are
  EXPECT_EQ(Read(claimsMore).size(), 3u);
}

}  // namespace
}  // namespace penmoor
