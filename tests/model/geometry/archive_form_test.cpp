/*
 * Pins down the archived form of rectangles and matrices: each field takes four bytes, lowest byte
 * first, with nothing added between fields. Values are stored in a memory archive, compared as raw
 * bytes, then loaded back.
 */
#include "model/geometry/archive_form.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tests/support/memory_archive.h"

namespace penmoor {
namespace {

TEST(ArchiveForm, RectIsFourFieldsInRecordOrder) {
  MemoryArchive ar;
  // The four differing bytes of 0x02030405 expose a wrong byte order, and the distinct fields
  // expose xmax and ymin changing places.
  StoreRect(ar, Rect{1, 0x02030405, -1, INT32_MIN});
  EXPECT_EQ(ar.Bytes(), (std::vector<uint8_t>{0x01, 0x00, 0x00, 0x00,    // xmin
                                           0x05, 0x04, 0x03, 0x02,    // xmax
                                           0xFF, 0xFF, 0xFF, 0xFF,    // ymin
                                           0x00, 0x00, 0x00, 0x80}));  // ymax
  Rect back{};
  LoadRect(ar, back);
  EXPECT_EQ(back, (Rect{1, 0x02030405, -1, INT32_MIN}));
}

TEST(ArchiveForm, MatrixIsSixFieldsInRecordOrder) {
  const Matrix m{0x10000, -2, 3, 0x7FFFFFFF, -1000000, 42};
  MemoryArchive ar;
  StoreMatrix(ar, m);
  ASSERT_EQ(ar.Bytes().size(), 24u);
  // The three fields between b and ty are covered only by the round trip below.
  EXPECT_EQ((std::vector<uint8_t>(ar.Bytes().begin(), ar.Bytes().begin() + 8)),
            (std::vector<uint8_t>{0x00, 0x00, 0x01, 0x00, 0xFE, 0xFF, 0xFF, 0xFF}));  // a, b
  EXPECT_EQ((std::vector<uint8_t>(ar.Bytes().end() - 4, ar.Bytes().end())),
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
  MemoryArchive ar;
  StoreRect(ar, empty);
  StoreMatrix(ar, identity);
  Rect r{};
  Matrix m{};
  LoadRect(ar, r);
  LoadMatrix(ar, m);
  EXPECT_TRUE(Rect::IsEmpty(r));
  EXPECT_EQ(r, empty);
  EXPECT_EQ(m, identity);
  // Loads must follow the order of the stores; together they consume exactly 16 + 24 bytes.
  EXPECT_EQ(ar.Unread(), 0u);
}

}  // namespace
}  // namespace penmoor
