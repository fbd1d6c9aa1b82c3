/*
 * Checks the byte level of Archive against in-memory streams: how integers are encoded, how the
 * buffer sits between archive and stream, and which exception cause is raised at the end of the
 * data or for a bad format. Values go in through a storing archive, and its Close must run before
 * the stream holds the last of them. The wrapping stream logs write sizes and cuts reads short,
 * which makes the buffering visible from outside.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"
#include "tests/platform/framework/archive_fixtures.h"

namespace penmoor {
namespace {

// Records every write's size, and reads back at most a few bytes a call,
// as a stream may.
class TricklingStream : public ByteStream {
 public:
  explicit TricklingStream(std::size_t perRead) : perRead_(perRead) {}

  std::size_t Read(void* data, std::size_t size) override {
    return inner.Read(data, std::min(size, perRead_));
  }
  void Write(const void* data, std::size_t size) override {
    writeSizes.push_back(size);
    inner.Write(data, size);
  }

  MemoryStream inner;
  std::vector<std::size_t> writeSizes;

 private:
  std::size_t perRead_;
};

// Negative values are stored in two's complement, -2 as FE FF and -3 as FD FF FF FF, so the five
// values fill 1 + 2 + 4 + 2 + 4 = 13 bytes.
TEST(ArchiveBytesTest, ValuesAreLittleEndianWithoutPadding) {
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  archive.WriteU8(0x01);
  archive.WriteU16(0x0302);
  archive.WriteU32(0x07060504);
  archive.WriteI16(-2);
  archive.WriteI32(-3);
  archive.Close();
  EXPECT_EQ(HexOf(stream.Bytes()), "01 02 03 04 05 06 07 FE FF FD FF FF FF");
}

// 1300 bytes cross the 512-byte buffer twice each way; the stream sees
// whole buffers and the rest at Close, and reads of 3 bytes refill it.
TEST(ArchiveBytesTest, RecordsLargerThanTheBufferCrossItBothWays) {
  Bytes block(1300);
  for (std::size_t i = 0; i < block.size(); ++i) block[i] = static_cast<uint8_t>(i * 7);
  TricklingStream stream(3);
  Archive writer(stream, Archive::Mode::kStore);
  writer.WriteU16(0xBEEF);
  writer.WriteBytes(block.data(), block.size());
  writer.WriteI32(-5);
  // The total is 2 + 1300 + 4 = 1306 bytes; two full buffers have gone out and the last 282 bytes
  // wait for Close.
  EXPECT_EQ(stream.writeSizes, (std::vector<std::size_t>{512, 512}));
  writer.Close();
  EXPECT_EQ(stream.writeSizes, (std::vector<std::size_t>{512, 512, 282}));

  Archive reader(stream, Archive::Mode::kLoad);
  EXPECT_EQ(reader.ReadU16(), 0xBEEF);
  Bytes back(block.size());
  reader.ReadBytes(back.data(), back.size());
  EXPECT_EQ(back, block);
  EXPECT_EQ(reader.ReadI32(), -5);
  // The reads above consumed all 1306 bytes, so one more must throw rather than return a value.
  try {
    reader.ReadU8();
    FAIL() << "read past the end";
  } catch (const ArchiveException& e) {
    EXPECT_EQ(e.cause(), ArchiveException::Cause::kEndOfFile);
  }
}

TEST(ArchiveBytesTest, BadFormatIsAnArchiveException) {
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kLoad);
  ByteArchive& bytes = archive;
  try {
    bytes.FailBadFormat("no such version");
    FAIL() << "returned";
  } catch (const ArchiveException& e) {
    EXPECT_EQ(e.cause(), ArchiveException::Cause::kGeneric);
  }
}

}  // namespace
}  // namespace penmoor
