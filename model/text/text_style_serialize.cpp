// The stored TextStyle record:
//
//   uint8 version           written as 2; below 2 nothing follows
//   int16 size              twips
//   byte-length face name
//   uint32 colour
//   uint8 pitch and family, character set, bold
//   version 2:  uint8 packed: bit 0 italic, bit 1 kerning off, bit 2 set
//               when kerning is off, bits 3-4 position
//   version 3+: uint8 italic, kerning off, kerning, position
//   uint8 alignment
//   int16 line spacing, first indent, left indent, right indent, letter spacing
#include <cstring>

#include "model/objects/byte_string.h"
#include "model/text/text_style.h"
#include "platform/framework/archive.h"

namespace penmoor {
namespace {

constexpr uint8_t kWrittenVersion = 2;
constexpr uint8_t kFirstVersionWithFields = 2;
constexpr uint8_t kFirstVersionWithFlagBytes = 3;

// The packed byte of version 2.
constexpr uint8_t kPackedItalic = 0x01;
constexpr uint8_t kPackedKerningOff = 0x02;
constexpr uint8_t kPackedNoKerning = 0x04;
constexpr int kPackedPositionShift = 3;
constexpr uint8_t kPackedPositionBits = 0x03;

// The face-name field held 33 bytes and a terminator, so no writer of
// the record stored more; only the first kMaxFaceNameLength bytes ever
// named a font, so a longer stored name is cut there.
constexpr std::size_t kMaxStoredFaceName = kFaceNameFieldSize - 1;

uint8_t Flag(uint8_t stored) { return stored != 0 ? 1 : 0; }

}  // namespace

void TextStyle::Serialize(Archive& archive) {
  if (archive.IsStoring()) {
    Write(archive);
  } else {
    Read(archive);
  }
}

void TextStyle::Write(ByteArchive& archive) const {
  archive.WriteU8(kWrittenVersion);
  archive.WriteI16(size);
  WriteByteString(archive, faceName);
  archive.WriteU32(colour);
  archive.WriteU8(pitchAndFamily);
  archive.WriteU8(charSet);
  archive.WriteU8(bold);
  uint8_t packed = 0;
  if (italic) packed |= kPackedItalic;
  if (kerningOff) packed |= kPackedKerningOff;
  if (!kerning) packed |= kPackedNoKerning;
  packed |= static_cast<uint8_t>((position & kPackedPositionBits) << kPackedPositionShift);
  archive.WriteU8(packed);
  archive.WriteU8(alignment);
  archive.WriteI16(lineSpacing);
  archive.WriteI16(firstIndent);
  archive.WriteI16(leftIndent);
  archive.WriteI16(rightIndent);
  archive.WriteI16(letterSpacing);
}

void TextStyle::Read(ByteArchive& archive) {
  const uint8_t version = archive.ReadU8();
  if (version < kFirstVersionWithFields) return;
  // Read into a copy, so that a refused record leaves the style as it was.
  TextStyle read = *this;
  read.size = archive.ReadI16();
  char name[kFaceNameFieldSize];
  const std::size_t nameLength = ReadByteString(archive, name, sizeof name);
  if (nameLength > kMaxStoredFaceName) archive.FailBadFormat("text style face name too long");
  if (std::strlen(name) != nameLength) archive.FailBadFormat("text style face name with a NUL byte");
  read.colour = archive.ReadU32();
  read.pitchAndFamily = archive.ReadU8();
  read.charSet = archive.ReadU8();
  read.bold = Flag(archive.ReadU8());
  if (version < kFirstVersionWithFlagBytes) {
    const uint8_t packed = archive.ReadU8();
    read.italic = Flag(packed & kPackedItalic);
    read.kerningOff = Flag(packed & kPackedKerningOff);
    read.kerning = (packed & kPackedNoKerning) ? 0 : 1;
    read.position = (packed >> kPackedPositionShift) & kPackedPositionBits;
  } else {
    read.italic = Flag(archive.ReadU8());
    read.kerningOff = Flag(archive.ReadU8());
    read.kerning = Flag(archive.ReadU8());
    read.position = archive.ReadU8();
  }
  read.alignment = archive.ReadU8();
  read.lineSpacing = archive.ReadI16();
  read.firstIndent = archive.ReadI16();
  read.leftIndent = archive.ReadI16();
  read.rightIndent = archive.ReadI16();
  read.letterSpacing = archive.ReadI16();
  if (read.size < 1) archive.FailBadFormat("text style size below one twip");
  if (read.position > kPositionSubscript) archive.FailBadFormat("text style position unknown");
  if (read.alignment > kAlignJustify) archive.FailBadFormat("text style alignment unknown");
  // The character set is known only now, to cut the name whole.
  read.SetFaceName(name);
  *this = read;
}

}  // namespace penmoor
