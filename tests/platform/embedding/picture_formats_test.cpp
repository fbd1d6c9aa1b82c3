// The formats an embedded object keeps and travels in: the enhanced
// metafile carried in a Windows metafile's escapes, the kept picture
// stream and the object descriptor, each read back and refused when
// damaged.
#include <gtest/gtest.h>

#include "platform/embedding/emf_in_wmf.h"
#include "platform/embedding/object_descriptor.h"
#include "platform/embedding/presentation_stream.h"
#include "platform/metafile/wmf_format.h"

namespace penmoor {
namespace {

using Bytes = std::vector<uint8_t>;

// The bytes run 5, 18, 31 and so on, and repeat only after 256 of them, since 13 is odd.
// Neighbours differ, so a lost or shifted byte shows in a comparison.
Bytes Pattern(size_t size) {
  Bytes b(size);
  for (size_t i = 0; i < size; ++i) b[i] = static_cast<uint8_t>(i * 13 + 5);
  return b;
}

// A header, one META_SETMAPMODE and META_EOF.
Bytes SmallWmf() {
  Bytes out;
  PutWmfHeader(out, WmfHeader{});
  const size_t record = BeginWmfRecord(out, META_SETMAPMODE);
  PutU16(out, 8);
  EndWmfRecord(out, record);
  FinishWmf(out, 0, 0);
  return out;
}

// The sizes cover a short metafile, a round 8192 bytes and an odd length that leaves a single byte
// over in the checksum.
TEST(EnhancedInWindowsMetafile, CarriesEveryPieceAndKeepsTheOldRecords) {
  const Bytes wmf = SmallWmf();
  for (size_t size : {size_t{100}, size_t{8192}, size_t{20001}}) {
    const Bytes emf = Pattern(size);
    const Bytes both = WmfCarryingEnhanced(wmf, emf);
    const std::optional<WmfHeader> header = ReadWmfHeader(both);
    ASSERT_TRUE(header);
    // The header counts 16-bit words, so twice its size must give the bytes of the whole file,
    // with the added escapes included.
    EXPECT_EQ(header->sizeWords * 2u, both.size());
    // The old records follow the escapes unchanged.
    EXPECT_TRUE(std::equal(wmf.begin() + kWmfHeaderSize, wmf.end(), both.end() - (wmf.size() - kWmfHeaderSize)));
    EXPECT_EQ(EnhancedCarriedBy(both), emf) << size;
    // The first escape record stores a checksum at offset 22 that brings the 16-bit sum of the
    // enhanced metafile to zero. For 20001 bytes the loop adds 10000 words and the next line adds
    // the last byte alone. Overflow of the 32-bit sum would not matter, as only the low 16 bits
    // are compared.
    uint32_t sum = 0;
    for (size_t i = 0; i + 1 < emf.size(); i += 2) sum += GetU16(emf, i);
    if (emf.size() % 2) sum += emf.back();
    EXPECT_EQ(static_cast<uint16_t>(sum + GetU16(both, kWmfHeaderSize + 22)), 0);
  }
  EXPECT_FALSE(EnhancedCarriedBy(wmf));
  // Ten bytes cannot hold a metafile header, and the failure is reported as an empty result.
  EXPECT_TRUE(WmfCarryingEnhanced(Bytes(10), Pattern(10)).empty());
}

TEST(EnhancedInWindowsMetafile, RefusesPiecesThatDoNotAgree) {
  const Bytes both = WmfCarryingEnhanced(SmallWmf(), Pattern(20001));
  const size_t first = kWmfHeaderSize;
  struct Damage {
    const char* what;
    size_t at;
    uint32_t value;
  };
  // Each case overwrites one 32-bit field of the first escape record, at an offset from that
  // record's start. The whole size is wrong by just one, 20002 for 20001, so a near match must be
  // refused too.
  for (const Damage& d : {Damage{"piece count", first + 28, 2}, Damage{"whole size", first + 40, 20002},
                          Damage{"piece size past the record", first + 32, 9000},
                          Damage{"record size past the end", first, 0x7FFFFFFF}}) {
    Bytes damaged = both;
    SetU32(damaged, d.at, d.value);
    EXPECT_FALSE(EnhancedCarriedBy(damaged)) << d.what;
  }
  // The header and the start of the first record survive the cut, but the later pieces are gone.
  EXPECT_FALSE(EnhancedCarriedBy(MetaBytes(both).first(both.size() / 2)));
}

TEST(PresentationStream, ReadsBackAndRefusesDamage) {
  Presentation p;
  p.format = kPresentationDib;
  p.width = 2540;
  p.height = 1270;
  p.data = Pattern(77);
  const Bytes bytes = PresentationBytes(p);
  const std::optional<Presentation> back = ReadPresentation(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->format, p.format);
  EXPECT_EQ(back->width, 2540);
  EXPECT_EQ(back->height, 1270);
  EXPECT_EQ(back->data, p.data);

  struct Damage {
    const char* what;
    size_t at;
    uint32_t value;
  };
  // The offsets are those of 32-bit fields in the stream. The data size of 78 is one more than the
  // 77 bytes present, and 0x80000000 is the lowest signed value, so the width reads as negative.
  for (const Damage& d : {Damage{"named format", 0, 5}, Damage{"enhanced format", 4, 14},
                          Damage{"target device past the end", 8, 1000}, Damage{"negative width", 28, 0x80000000},
                          Damage{"data past the end", 36, 78}}) {
    Bytes damaged = bytes;
    SetU32(damaged, d.at, d.value);
    EXPECT_FALSE(ReadPresentation(damaged)) << d.what;
  }
  // Thirty bytes end in the middle of the width, which starts at offset 28.
  EXPECT_FALSE(ReadPresentation(MetaBytes(bytes).first(30)));
}

TEST(ObjectDescriptor, ReadsBackAndChecksItsOffsets) {
  ObjectDescriptor d;
  d.classId = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
  d.cx = 2681;
  d.cy = 1000;
  d.typeName = u"Package";
  d.sourceName = u"Plan";
  const Bytes bytes = DescriptorBytes(d);
  const std::optional<ObjectDescriptor> back = ReadDescriptor(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->classId, d.classId);
  EXPECT_EQ(back->cx, 2681);
  EXPECT_EQ(back->typeName, u"Package");
  EXPECT_EQ(back->sourceName, u"Plan");

  struct Damage {
    const char* what;
    size_t at;
    uint32_t value;
  };
  // The total size is at offset 0 and the two name offsets are at 44 and 48, which makes the fixed
  // part 52 bytes. A size of 40 is thus too small, and a name at 20 would overlap the fixed
  // fields. A name at bytes.size() would start just past the last byte.
  for (const Damage& d2 : {Damage{"size past the bytes", 0, static_cast<uint32_t>(bytes.size() + 2)},
                           Damage{"size below the fixed part", 0, 40}, Damage{"name in the fixed part", 44, 20},
                           Damage{"name past the end", 48, static_cast<uint32_t>(bytes.size())}}) {
    Bytes damaged = bytes;
    SetU32(damaged, d2.at, d2.value);
    EXPECT_FALSE(ReadDescriptor(damaged)) << d2.what;
  }
  // A name whose NUL was cut off by a shorter size.
  Bytes cut = bytes;
  // The NUL is one UTF-16 unit, two bytes. It is still in the buffer, so the reader must go by the
  // stated size and not by the buffer's length.
  SetU32(cut, 0, static_cast<uint32_t>(bytes.size() - 2));
  EXPECT_FALSE(ReadDescriptor(cut));
}

}  // namespace
}  // namespace penmoor
