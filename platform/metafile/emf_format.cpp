/*
 * Reads the header of an enhanced metafile and writes the framing around its records. A writer
 * puts the header first into an empty vector, wraps each further record in BeginEmfRecord and
 * EndEmfRecord, and calls FinishEmf last. Sizes and counts known only afterwards are patched in
 * place, the header's at offsets from the start of the vector.
 */
#include "platform/metafile/emf_format.h"

#include <string>

namespace penmoor {

namespace {

RECTL32 GetRect(MetaBytes b, size_t at) {
  return {GetI32(b, at), GetI32(b, at + 4), GetI32(b, at + 8), GetI32(b, at + 12)};
}

void PutRect(std::vector<uint8_t>& out, const RECTL32& r) {
  PutI32(out, r.left);
  PutI32(out, r.top);
  PutI32(out, r.right);
  PutI32(out, r.bottom);
}

constexpr size_t kHeaderBytesOffset = 48;
constexpr size_t kHeaderRecordsOffset = 52;
constexpr size_t kHeaderHandlesOffset = 56;
constexpr uint32_t kEofSize = 20;

}  // namespace

std::optional<EmfHeader> ReadEmfHeader(MetaBytes file) {
  // The length test comes first because the other two already read from the bytes.
  if (file.size() < kEmfHeaderMinSize || GetU32(file, kEmrTypeOffset) != EMR_HEADER ||
      GetU32(file, 40) != kEmfSignature)
    return std::nullopt;
  EmfHeader h;
  h.headerSize = GetU32(file, kEmrSizeOffset);
  if (h.headerSize < kEmfHeaderMinSize || h.headerSize > file.size() || h.headerSize % 4 != 0)
    return std::nullopt;
  h.rclBounds = GetRect(file, 8);
  h.rclFrame = GetRect(file, 24);
  h.nVersion = GetU32(file, 44);
  h.nBytes = GetU32(file, kHeaderBytesOffset);
  h.nRecords = GetU32(file, kHeaderRecordsOffset);
  h.nHandles = GetU16(file, kHeaderHandlesOffset);
  h.nDescription = GetU32(file, 60);
  h.offDescription = GetU32(file, 64);
  h.nPalEntries = GetU32(file, 68);
  h.szlDevice = {GetI32(file, 72), GetI32(file, 76)};
  h.szlMillimeters = {GetI32(file, 80), GetI32(file, 84)};
  return h;
}

void PutEmfHeader(std::vector<uint8_t>& out, EmfHeader header, const std::u16string& description) {
  size_t start = BeginEmfRecord(out, EMR_HEADER);
  uint32_t fixed = header.headerSize < kEmfHeaderMinSize ? kEmfHeaderMinSize : header.headerSize;
  header.nDescription = static_cast<uint32_t>(description.size());
  // Counted from the start of the record; the resize below makes the description begin exactly
  // there.
  header.offDescription = description.empty() ? 0 : fixed;
  PutRect(out, header.rclBounds);
  PutRect(out, header.rclFrame);
  PutU32(out, kEmfSignature);
  PutU32(out, header.nVersion);
  PutU32(out, header.nBytes);
  PutU32(out, header.nRecords);
  PutU16(out, header.nHandles);
  PutU16(out, 0);
  PutU32(out, header.nDescription);
  PutU32(out, header.offDescription);
  PutU32(out, header.nPalEntries);
  PutI32(out, header.szlDevice.cx);
  PutI32(out, header.szlDevice.cy);
  PutI32(out, header.szlMillimeters.cx);
  PutI32(out, header.szlMillimeters.cy);
  if (fixed >= kEmfHeaderSize) {
    PutU32(out, 0);  // no pixel format
    PutU32(out, 0);
    PutU32(out, 0);  // no OpenGL
    PutI32(out, header.szlMillimeters.cx * 1000);
    PutI32(out, header.szlMillimeters.cy * 1000);
  }
  out.resize(start + fixed, 0);
  // The description's length counts 16-bit units, not bytes: after a fixed part of 100, seven
  // characters take 14 bytes, and the record is padded from 114 to 116.
  for (char16_t c : description) PutU16(out, c);
  EndEmfRecord(out, start);
}

void FinishEmf(std::vector<uint8_t>& out, uint16_t handles) {
  size_t start = BeginEmfRecord(out, EMR_EOF);
  PutU32(out, 0);  // no palette entries
  PutU32(out, 16);
  // The last field repeats the record's size: five 32-bit fields, 20 bytes.
  PutU32(out, kEofSize);
  EndEmfRecord(out, start);
  uint32_t records = 0;
  // Steps from record to record by their sizes, so each must have been ended: a size still 0 would
  // loop forever. The header and the end record count too.
  for (size_t at = 0; at + 8 <= out.size(); at += GetU32(out, at + kEmrSizeOffset)) ++records;
  SetU32(out, kHeaderBytesOffset, static_cast<uint32_t>(out.size()));
  SetU32(out, kHeaderRecordsOffset, records);
  SetU16(out, kHeaderHandlesOffset, handles);
}

size_t BeginEmfRecord(std::vector<uint8_t>& out, uint32_t type) {
  size_t start = out.size();
  PutU32(out, type);
  // Holds the place of the size until EndEmfRecord. The start is returned as an index because
  // growing the vector can move its bytes.
  PutU32(out, 0);
  return start;
}

void EndEmfRecord(std::vector<uint8_t>& out, size_t start) {
  while ((out.size() - start) % 4 != 0) out.push_back(0);
  // Set after the padding, so the size includes it: 18 bytes are stored as 20.
  SetU32(out, start + kEmrSizeOffset, static_cast<uint32_t>(out.size() - start));
}

}  // namespace penmoor
