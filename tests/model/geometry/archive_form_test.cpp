#include "model/geometry/archive_form.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/geometry_notation.h"

namespace penmoor {
namespace {

// The smallest archive the stored forms need: int32 values, little-endian.
class ByteArchive {
 public:
  ByteArchive& operator<<(int32_t v) {
    const uint32_t u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(u >> (8 * i)));
    return *this;
  }
  ByteArchive& operator>>(int32_t& v) {
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(bytes.at(readPos++)) << (8 * i);
    v = static_cast<int32_t>(u);
    return *this;
  }

  std::vector<uint8_t> bytes;
  size_t readPos = 0;
};

TEST(ArchiveForm, RectIsFourFieldsInRecordOrder) {
  ByteArchive ar;
  StoreRect(ar, Rect{1, 0x02030405, -1, INT32_MIN});
  EXPECT_EQ(ar.bytes, (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x00,    // xmin
                                           0x05, 0x04, 0x03, 0x02,    // xmax
                                           0xFF, 0xFF, 0xFF, 0xFF,    // ymin
                                           0x00, 0x00, 0x00, 0x80}));  // ymax
  Rect back{};
  LoadRect(ar, back);
  EXPECT_EQ(back, (Rect{1, 0x02030405, -1, INT32_MIN}));
}

TEST(ArchiveForm, MatrixIsSixFieldsInRecordOrder) {
  const Matrix m{0x10000, -2, 3, 0x7FFFFFFF, -1000000, 42};
  ByteArchive ar;
  StoreMatrix(ar, m);
  ASSERT_EQ(ar.bytes.size(), 24u);
  EXPECT_EQ((std::vector<uint8_t>(ar.bytes.begin(), ar.bytes.begin() + 8)),
            (std::vector<uint8_t>{0x00, 0x00, 0x01, 0x00, 0xFE, 0xFF, 0xFF, 0xFF}));  // a, b
  EXPECT_EQ((std::vector<uint8_t>(ar.bytes.end() - 4, ar.bytes.end())),
            (std::vector<uint8_t>{42, 0, 0, 0}));  // ty last
  Matrix back{};
  LoadMatrix(ar, back);
  EXPECT_EQ(back, m);
}

TEST(ArchiveForm, EmptyRectAndMatrixFollowEachOther) {
  Rect empty;
  Rect::SetEmpty(empty);
  Matrix identity;
  Matrix::SetIdentity(identity);
  ByteArchive ar;
  StoreRect(ar, empty);
  StoreMatrix(ar, identity);
  Rect r{};
  Matrix m{};
  LoadRect(ar, r);
  LoadMatrix(ar, m);
  EXPECT_TRUE(Rect::IsEmpty(r));
  EXPECT_EQ(r, empty);
  EXPECT_EQ(m, identity);
  EXPECT_EQ(ar.readPos, ar.bytes.size());
}

}  // namespace
}  // namespace penmoor
