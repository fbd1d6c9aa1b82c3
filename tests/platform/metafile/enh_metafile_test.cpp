// The checked reader: a metafile is made only from a valid header and a
// chain of records each within the file, a multiple of 4 and at least 8
// bytes; an empty frame is taken from the bounds.
#include "platform/metafile/enh_metafile.h"

#include <gtest/gtest.h>

#include <functional>

#include "platform/metafile/metafile_builder.h"

namespace penmoor {
namespace {

std::vector<uint8_t> Small() {
  return EmfBuilder({0, 0, 1000, 500}).Record(EMR_SAVEDC).Record(EMR_RESTOREDC, {-1}).Finish();
}

TEST(EnhMetaFile, ReadsHeaderAndRecords) {
  std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(Small());
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Header().rclFrame, (RECTL32{0, 0, 1000, 500}));
  EXPECT_EQ(file->Header().szlMillimeters, (SIZEL32{1000, 1000}));
  ASSERT_EQ(file->Records().size(), 4u);
  EXPECT_EQ(file->Records()[1].type, uint32_t(EMR_SAVEDC));
  EXPECT_EQ(file->Records()[3].type, uint32_t(EMR_EOF));
  // A copy's records point into its own bytes.
  EnhMetaFile copy = *file;
  file.reset();
  EXPECT_EQ(copy.Records()[2].type, uint32_t(EMR_RESTOREDC));
  EXPECT_EQ(GetI32(copy.Records()[2].bytes, 8), -1);
}

TEST(EnhMetaFile, RefusesDamagedFiles) {
  const std::vector<uint8_t> good = Small();
  const size_t second = GetU32(good, 4);  // the record after the header
  struct Case {
    const char* what;
    std::function<void(std::vector<uint8_t>&)> damage;
  };
  const Case cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"header cut short", [](auto& b) { b.resize(60); }},
      {"no signature", [](auto& b) { SetU32(b, 40, 0x12345678); }},
      {"not a header first", [](auto& b) { SetU32(b, 0, EMR_EOF); }},
      {"header larger than the file", [&](auto& b) { SetU32(b, 4, uint32_t(b.size() + 4)); }},
      {"record past the end", [&](auto& b) { SetU32(b, second + 4, 0x10000); }},
      {"record size not a multiple of 4", [&](auto& b) { SetU32(b, second + 4, 10); }},
      {"record smaller than its own fields", [&](auto& b) { SetU32(b, second + 4, 4); }},
      {"record size zero (would never end)", [&](auto& b) { SetU32(b, second + 4, 0); }},
      {"a record cut in the middle", [&](auto& b) { b.resize(b.size() - 2); }},
      {"frame and bounds both empty", [](auto& b) {
         for (size_t at = 8; at < 40; at += 4) SetU32(b, at, 0);
       }},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> bytes = good;
    c.damage(bytes);
    EXPECT_FALSE(EnhMetaFile::FromBytes(bytes)) << c.what;
  }
}

TEST(EnhMetaFile, EmptyFrameTakesTheBounds) {
  // 100 x 50 pixels of a device whose pixels are 0.2 mm wide, 0.1 mm high.
  std::vector<uint8_t> bytes = EmfBuilder({0, 0, 0, 0}, {1000, 2000}, {200, 200}).Finish();
  SetU32(bytes, 8, 10);
  SetU32(bytes, 12, 20);
  SetU32(bytes, 16, 110);
  SetU32(bytes, 20, 70);
  std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(bytes);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Header().rclFrame, (RECTL32{200, 200, 2200, 700}));
}

TEST(EnhMetaFile, BytesAfterTheEndRecordAreDropped) {
  std::vector<uint8_t> bytes = Small();
  const size_t size = bytes.size();
  bytes.insert(bytes.end(), {1, 2, 3});
  std::optional<EnhMetaFile> file = EnhMetaFile::FromBytes(bytes);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Bytes().size(), size);
}

}  // namespace
}  // namespace penmoor
