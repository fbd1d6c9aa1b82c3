/*
 * Reads and writes the two headers of a Windows metafile and appends its records, field by field
 * at fixed offsets. A writer calls PutWmfHeader first, puts the parameters of each record between
 * BeginWmfRecord and EndWmfRecord, and calls FinishWmf last, because the totals in the header are
 * known only then. The readers give nullopt when the bytes are too short or the identifying fields
 * do not match.
 */
#include "platform/metafile/wmf_format.h"

namespace penmoor {

namespace {

constexpr size_t kSizeWordsOffset = 6;
constexpr size_t kObjectsOffset = 10;
constexpr size_t kMaxRecordOffset = 12;

}  // namespace

std::optional<PlaceableHeader> ReadPlaceableHeader(MetaBytes file) {
  // The size is tested first, so the key is not read from a file that is too short to hold it.
  if (file.size() < kPlaceableHeaderSize || GetU32(file, 0) != kPlaceableKey) return std::nullopt;
  PlaceableHeader h;
  h.hmf = GetU16(file, 4);
  h.left = GetI16(file, 6);
  h.top = GetI16(file, 8);
  h.right = GetI16(file, 10);
  h.bottom = GetI16(file, 12);
  h.unitsPerInch = GetU16(file, 14);
  h.reserved = GetU32(file, 16);
  return h;
}

uint16_t PlaceableChecksum(const PlaceableHeader& h) {
  // The halves of the key give 0xCDD7 ^ 0x9AC6 = 0x5711; a header with default fields adds only
  // 1440 (0x05A0), which makes 0x52B1.
  uint16_t sum = static_cast<uint16_t>(kPlaceableKey & 0xFFFF) ^ static_cast<uint16_t>(kPlaceableKey >> 16);
  for (uint16_t word : {h.hmf, static_cast<uint16_t>(h.left), static_cast<uint16_t>(h.top),
                        static_cast<uint16_t>(h.right), static_cast<uint16_t>(h.bottom), h.unitsPerInch,
                        static_cast<uint16_t>(h.reserved & 0xFFFF), static_cast<uint16_t>(h.reserved >> 16)})
    sum ^= word;
  return sum;
}

void PutPlaceableHeader(std::vector<uint8_t>& out, const PlaceableHeader& h) {
  PutU32(out, kPlaceableKey);
  PutU16(out, h.hmf);
  PutI16(out, h.left);
  PutI16(out, h.top);
  PutI16(out, h.right);
  PutI16(out, h.bottom);
  PutU16(out, h.unitsPerInch);
  PutU32(out, h.reserved);
  PutU16(out, PlaceableChecksum(h));
}

std::optional<WmfHeader> ReadWmfHeader(MetaBytes metafile) {
  if (metafile.size() < kWmfHeaderSize) return std::nullopt;
  WmfHeader h;
  h.type = GetU16(metafile, 0);
  h.headerWords = GetU16(metafile, 2);
  h.version = GetU16(metafile, 4);
  h.sizeWords = GetU32(metafile, kSizeWordsOffset);
  h.objects = GetU16(metafile, kObjectsOffset);
  h.maxRecordWords = GetU32(metafile, kMaxRecordOffset);
  // Nine header words put the first record at byte 18. Version, sizes and object count are passed
  // on unchecked.
  if ((h.type != kWmfMemoryType && h.type != kWmfDiskType) || h.headerWords != kWmfHeaderWords)
    return std::nullopt;
  return h;
}

void PutWmfHeader(std::vector<uint8_t>& out, const WmfHeader& h) {
  PutU16(out, h.type);
  PutU16(out, h.headerWords);
  PutU16(out, h.version);
  PutU32(out, h.sizeWords);
  PutU16(out, h.objects);
  PutU32(out, h.maxRecordWords);
  PutU16(out, 0);  // no parameters
}

void FinishWmf(std::vector<uint8_t>& out, size_t start, uint16_t objects) {
  // Added before the totals are taken, so it counts in them: a metafile with no other record has
  // 18 + 6 bytes, thus 12 words, and a largest record of 3.
  size_t eof = BeginWmfRecord(out, META_EOF);
  EndWmfRecord(out, eof);
  uint32_t largest = 0;
  // The walk steps by the stored sizes, so each record must have been closed: the 0 that
  // BeginWmfRecord leaves would hold it in place.
  for (size_t at = start + kWmfHeaderSize; at + kWmfRecordPrefix <= out.size();) {
    uint32_t words = GetU32(out, at);
    if (words > largest) largest = words;
    at += static_cast<size_t>(words) * 2;
  }
  SetU32(out, start + kSizeWordsOffset, static_cast<uint32_t>((out.size() - start) / 2));
  SetU16(out, start + kObjectsOffset, objects);
  SetU32(out, start + kMaxRecordOffset, largest);
}

size_t BeginWmfRecord(std::vector<uint8_t>& out, uint16_t function) {
  size_t start = out.size();
  PutU32(out, 0);
  PutU16(out, function);
  return start;
}

void EndWmfRecord(std::vector<uint8_t>& out, size_t start) {
  // Six prefix bytes and five of parameters make 11; one zero byte brings them to 12, stored as 6
  // words.
  if ((out.size() - start) % 2 != 0) out.push_back(0);
  SetU32(out, start, static_cast<uint32_t>((out.size() - start) / 2));
}

}  // namespace penmoor
