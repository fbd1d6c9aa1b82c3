// The stored TextStyle record: the bytes written, the older versions
// read, and damaged records refused without touching the style.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "model/text/text_style.h"
#include "platform/framework/archive.h"
#include "platform/framework/memory_stream.h"
#include "tests/support/byte_writer.h"
#include "tests/support/memory_archive.h"

namespace penmoor {
namespace {

// Spells out the stored record byte by byte and holds it against what TextStyle writes and reads.
// The sample style differs from the default in nearly every attribute, so a field lost on the way
// shows up in CompareMask. SampleHead and SampleTail build the bytes that versions 2 and 3 share,
// and the two record functions put the differing flag bytes between them. The tests of refused
// input change or shorten these records and expect an exception and an untouched style.
TextStyle SampleStyle() {
  TextStyle s;
  s.SetDefault();
  s.SetFaceName("Arial");
  s.size = 360;
  s.colour = 0xFF123456;
  s.pitchAndFamily = 0x22;
  s.charSet = kRussianCharSet;
  s.bold = 1;
  s.italic = 1;
  s.kerning = 0;
  s.position = kPositionSubscript;
  s.alignment = kAlignJustify;
  s.lineSpacing = -100;
  s.firstIndent = 1;
  s.leftIndent = 2;
  s.rightIndent = 3;
  s.letterSpacing = -8;
  return s;
}

// The record of SampleStyle up to the packed byte or the flag bytes.
ByteWriter SampleHead(uint8_t version) {
  ByteWriter w;
  // Comes to 16 bytes: version, two of size, a length byte with the five letters, four of colour,
  // then pitch and family, character set (204 is Russian) and bold. The next byte is therefore at
  // index 16.
  w.U8(version).U16(360).Name("Arial").I32(static_cast<int32_t>(0xFF123456)).U8(0x22).U8(204).U8(1);
  return w;
}

ByteWriter& SampleTail(ByteWriter& w) {
  // Appends to the writer it is given and returns that same writer. Negative values go in as two's
  // complement: -100 is 0xFF9C and -8 is 0xFFF8.
  return w.U8(kAlignJustify).U16(static_cast<uint16_t>(-100)).U16(1).U16(2).U16(3).U16(static_cast<uint16_t>(-8));
}

Bytes Version2Record() {
  ByteWriter w = SampleHead(2);
  // Gives 0x15. The position sits above the single-bit flags, from bit 3 up.
  w.U8(0x01 | 0x04 | 2 << 3);  // italic, kerning off, subscript
  return SampleTail(w).bytes;
}

Bytes Version3Record() {
  ByteWriter w = SampleHead(3);
  // One byte for each flag instead of the packed one, so the whole record is 31 bytes where
  // version 2 has 28.
  w.U8(1).U8(0).U8(0).U8(kPositionSubscript);  // italic, kerning off flag, kerning, position
  return SampleTail(w).bytes;
}

TextStyle ReadRecord(const Bytes& bytes, const TextStyle& before) {
  MemoryArchive archive(bytes);
  // Starting from a given style shows what Read leaves alone as well as what it sets.
  TextStyle s = before;
  s.Read(archive);
  EXPECT_EQ(archive.Unread(), 0u) << "the record was not read whole";
  return s;
}

TEST(TextStyleRecord, WritesVersionTwoWithThePackedByte) {
  MemoryArchive archive;
  SampleStyle().Write(archive);
  EXPECT_EQ(archive.Bytes(), Version2Record());
}

TEST(TextStyleRecord, ReadsVersionsTwoAndThreeAlike) {
  TextStyle before;
  before.SetDefault();
  // Set before reading: if Read reset the flags or the metrics, these values would be gone.
  before.styleFlags = kStyleInUse;
  before.ascent = 217;
  for (const Bytes& record : {Version2Record(), Version3Record()}) {
    const TextStyle read = ReadRecord(record, before);
    EXPECT_EQ(read.CompareMask(SampleStyle()), kStyleAll) << "version " << int{record[0]};
    // Checked separately because CompareMask takes no account of pitch and family.
    EXPECT_EQ(read.pitchAndFamily, 0x22);
    EXPECT_EQ(read.styleFlags, kStyleInUse) << "flags are not stored";
    EXPECT_EQ(read.ascent, 217) << "cached metrics are not stored";
  }
}

TEST(TextStyleRecord, VersionsBelowTwoAreOneByteAndKeepTheStyle) {
  for (uint8_t version : {0, 1}) {
    // The version byte is the whole record. Starting from the sample and not from the default
    // would reveal a reader that resets the style.
    const TextStyle read = ReadRecord({version}, SampleStyle());
    EXPECT_EQ(read.CompareMask(SampleStyle()), kStyleAll);
  }
}

TEST(TextStyleRecord, SerializeWritesAndReadsThroughTheDocumentArchive) {
  MemoryStream stream;
  {
    Archive out(stream, Archive::Mode::kStore);
    TextStyle s = SampleStyle();
    s.Serialize(out);
    // Buffered bytes must reach the stream before its contents are taken below.
    out.Flush();
  }
  MemoryStream in(stream.Bytes());
  Archive archive(in, Archive::Mode::kLoad);
  TextStyle read;
  read.SetDefault();
  // The same call loads here and stored above: the archive's mode decides the direction.
  read.Serialize(archive);
  EXPECT_EQ(read.CompareMask(SampleStyle()), kStyleAll);
}

TEST(TextStyleRecord, LongStoredFaceNamesAreCutUpToTheFieldAndRefusedBeyond) {
  struct Case {
    std::size_t length;
    // Names of 32 and 33 bytes are accepted and cut to 31; from 34 on the record is refused. An
    // empty name is accepted.
    bool accepted;
  } cases[] = {{0, true}, {31, true}, {32, true}, {33, true}, {34, false}, {255, false}};
  for (const Case& c : cases) {
    ByteWriter w;
    w.U8(2).U16(240).Name(std::string(c.length, 'n')).I32(0).U8(0).U8(0).U8(0).U8(0);
    ByteWriter& record = SampleTail(w);
    TextStyle s;
    s.SetDefault();
    MemoryArchive archive(record.bytes);
    if (!c.accepted) {
      EXPECT_THROW(s.Read(archive), ArchiveFormatError) << c.length;
      EXPECT_STREQ(s.faceName, "Times New Roman") << "a refused record changes nothing";
      continue;
    }
    s.Read(archive);
    EXPECT_EQ(std::string(s.faceName), std::string(std::min(c.length, kMaxFaceNameLength), 'n'));
  }
}

TEST(TextStyleRecord, DamagedRecordsAreRefusedAndLeaveTheStyleAlone) {
  // Version2Record: [1..2] size, [3] name length, [4..8] "Arial",
  // [16] packed byte, [17] alignment.
  struct Case {
    const char* what;
    void (*damage)(Bytes&);
  } cases[] = {
      {"size 0", [](Bytes& b) { b[1] = 0, b[2] = 0; }},
      {"negative size", [](Bytes& b) { b[2] = 0x80; }},
      {"a NUL in the face name", [](Bytes& b) { b[5] = 0; }},
      {"position 3", [](Bytes& b) { b[16] = 3 << 3; }},
      {"alignment 4", [](Bytes& b) { b[17] = 4; }},
  };
  for (const Case& c : cases) {
    Bytes record = Version2Record();
    c.damage(record);
    TextStyle s;
    s.SetDefault();
    const TextStyle before = s;
    MemoryArchive archive(record);
    EXPECT_THROW(s.Read(archive), ArchiveFormatError) << c.what;
    // Most of these faults lie behind fields that are already read, so a style left as it was
    // shows that nothing is assigned before the whole record is accepted.
    EXPECT_EQ(s.CompareMask(before), kStyleAll) << c.what;
  }
}

TEST(TextStyleRecord, EveryShortRecordIsRefused) {
  const Bytes whole = Version3Record();
  // Starts at 1, the version byte alone, and ends one byte short of the whole. In the longer ones
  // the name has been read before the data runs out, yet the style keeps its old name.
  for (std::size_t n = 1; n < whole.size(); ++n) {
    MemoryArchive archive(Bytes(whole.begin(), whole.begin() + static_cast<long>(n)));
    TextStyle s;
    s.SetDefault();
    EXPECT_THROW(s.Read(archive), ArchiveFormatError) << n << " bytes";
    EXPECT_STREQ(s.faceName, "Times New Roman");
  }
}

}  // namespace
}  // namespace penmoor
