// Text runs, the stored form of characters (in the text's record, in its
// undo action and on the clipboard):
//
//   uint16 n (1 or more)   TextStyle record   n bytes     ...   uint16 0
//
// A code below 256 is one byte, any other two, high byte first.
#include <algorithm>
#include <cstring>

#include "model/geometry/byte_archive.h"
#include "model/text/pic_text.h"

namespace penmoor {
namespace {

// A run takes characters while it holds at most kRunFillLimit bytes, so
// a double-byte character can take it to kMaxRunBytes.
constexpr uint16_t kRunFillLimit = 511;
constexpr uint16_t kMaxRunBytes = kRunFillLimit + 2;

// The length of the longest prefix made of whole characters.
uint32_t WholeCharBytes(const uint8_t* bytes, uint32_t length, const TextStyle& style) {
  uint32_t i = 0;
  while (i < length) {
    if (!style.IsLeadByte(bytes[i])) {
      ++i;
    } else if (i + 1 < length) {
      i += 2;
    } else {
      break;
    }
  }
  return i;
}

// Runs longer than this program writes (from another producer) are read
// in pieces through the same buffer; a piece that ends in a lead byte
// keeps it for the next, so no character is split.
void InsertRunBytes(CPicText& text, ByteArchive& archive, uint32_t length, const TextStyle& style,
                    int32_t slot) {
  uint8_t buffer[kMaxRunBytes];
  uint32_t held = 0;
  while (length > 0) {
    const uint32_t take = std::min<uint32_t>(length, kMaxRunBytes - held);
    archive.ReadBytes(buffer + held, take);
    length -= take;
    held += take;
    const uint32_t whole = length > 0 ? WholeCharBytes(buffer, held, style) : held;
    if (!text.InsertBytes(buffer, static_cast<int32_t>(whole), slot)) {
      archive.FailBadFormat("text runs hold more characters than a text can");
    }
    std::memmove(buffer, buffer + whole, held - whole);
    held -= whole;
  }
}

}  // namespace

void CPicText::WriteRuns(ByteArchive& archive, int32_t first, int32_t count) const {
  const int32_t end = first + count;
  uint8_t bytes[kMaxRunBytes];
  for (int32_t i = first; i < end;) {
    const int16_t slot = chars[i].style;
    uint16_t n = 0;
    for (; i < end && chars[i].style == slot && n <= kRunFillLimit; ++i) {
      const uint16_t code = chars[i].code;
      if (code > 0xFF) bytes[n++] = static_cast<uint8_t>(code >> 8);
      bytes[n++] = static_cast<uint8_t>(code & 0xFF);
    }
    archive.WriteU16(n);
    styles[slot].Write(archive);
    archive.WriteBytes(bytes, n);
  }
  archive.WriteU16(0);
}

void CPicText::ReadRuns(ByteArchive& archive) {
  for (;;) {
    const uint16_t length = archive.ReadU16();
    if (length == 0) return;
    TextStyle style;
    style.SetDefault();
    style.Read(archive);
    const int32_t slot = FindOrAddStyle(style);
    InsertRunBytes(*this, archive, length, style, slot);
  }
}

void CPicText::WriteSelectionRuns(ByteArchive& archive) const {
  WriteRuns(archive, selStart, selEnd - selStart);
}

void CPicText::PasteRuns(ByteArchive& archive) { ReadRuns(archive); }

}  // namespace penmoor
