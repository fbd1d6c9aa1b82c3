/*
 * Packs an enhanced metafile into comment escapes of a Windows metafile and gathers it back. The
 * writer cuts the picture into pieces of at most 8192 bytes, puts them between the header and the
 * drawing records, then corrects the sizes in the header. The reader walks the records, joins the
 * pieces in file order and gives nothing unless their counts and sizes agree. Both sides share one
 * byte layout, so a change to the fields PutPiece writes must be matched by the offsets
 * EnhancedCarriedBy reads.
 */
#include "platform/embedding/emf_in_wmf.h"

#include <algorithm>

#include "platform/metafile/wmf_format.h"

namespace penmoor {
namespace {

constexpr uint16_t kMfComment = 0x000F;
constexpr uint32_t kCommentIdentifier = 0x43464D57;  // "WMFC"
constexpr uint32_t kCommentEnhanced = 1;
constexpr uint32_t kCommentVersion = 0x00010000;
// Escape, byte count, then the fixed fields before the piece.
constexpr size_t kPieceFields = 34;
// Where the piece starts in its record: 6 + 4 + 34 = 44, right after the whole size at offset 40.
constexpr size_t kPieceOffset = kWmfRecordPrefix + 4 + kPieceFields;
// Pieces stay well inside the 16-bit byte count.
constexpr size_t kPieceSize = 8192;

uint16_t WordSum(MetaBytes bytes) {
  uint32_t sum = 0;
  for (size_t i = 0; i + 1 < bytes.size(); i += 2) sum += GetU16(bytes, i);
  // An odd last byte counts as a word whose high byte is zero.
  if (bytes.size() % 2 != 0) sum += bytes.back();
  return static_cast<uint16_t>(sum);
}

void PutPiece(std::vector<uint8_t>& out, MetaBytes emf, size_t offset, size_t pieces, uint16_t checksum) {
  const size_t size = std::min(kPieceSize, emf.size() - offset);
  const size_t start = BeginWmfRecord(out, META_ESCAPE);
  PutU16(out, kMfComment);
  PutU16(out, static_cast<uint16_t>(kPieceFields + size));
  PutU32(out, kCommentIdentifier);
  PutU32(out, kCommentEnhanced);
  PutU32(out, kCommentVersion);
  PutU16(out, checksum);
  PutU32(out, 0);
  PutU32(out, static_cast<uint32_t>(pieces));
  PutU32(out, static_cast<uint32_t>(size));
  // What is still to come: 20000 bytes make three pieces that leave 11808, 3616 and 0.
  PutU32(out, static_cast<uint32_t>(emf.size() - offset - size));
  PutU32(out, static_cast<uint32_t>(emf.size()));
  out.insert(out.end(), emf.begin() + static_cast<std::ptrdiff_t>(offset),
             emf.begin() + static_cast<std::ptrdiff_t>(offset + size));
  EndWmfRecord(out, start);
}

}  // namespace

std::vector<uint8_t> WmfCarryingEnhanced(MetaBytes wmf, MetaBytes emf) {
  const std::optional<WmfHeader> header = ReadWmfHeader(wmf);
  if (!header) return {};
  std::vector<uint8_t> escapes;
  const size_t pieces = (emf.size() + kPieceSize - 1) / kPieceSize;
  // Negated modulo 0x10000: a word sum of 0x1234 gives 0xEDCC, and a sum of 0 gives 0.
  const uint16_t checksum = static_cast<uint16_t>(0x10000 - WordSum(emf));
  for (size_t offset = 0; offset < emf.size(); offset += kPieceSize) {
    PutPiece(escapes, emf, offset, pieces, offset == 0 ? checksum : 0);
  }
  std::vector<uint8_t> out(wmf.begin(), wmf.begin() + kWmfHeaderSize);
  out.insert(out.end(), escapes.begin(), escapes.end());
  out.insert(out.end(), wmf.begin() + kWmfHeaderSize, wmf.end());
  // A full piece makes a record of 44 + 8192 = 8236 bytes, or 4118 words; a larger drawing record
  // keeps its place as the maximum.
  const uint32_t largest = std::max<uint32_t>(header->maxRecordWords, static_cast<uint32_t>(
                                                                          (kPieceOffset + kPieceSize + 1) / 2));
  SetU32(out, 6, static_cast<uint32_t>(out.size() / 2));
  SetU32(out, 12, pieces > 0 ? largest : header->maxRecordWords);
  return out;
}

std::optional<std::vector<uint8_t>> EnhancedCarriedBy(MetaBytes wmf) {
  if (!ReadWmfHeader(wmf)) return std::nullopt;
  std::vector<uint8_t> emf;
  uint32_t whole = 0;
  uint32_t pieces = 0;
  uint32_t seen = 0;
  for (size_t at = kWmfHeaderSize; at + kWmfRecordPrefix <= wmf.size();) {
    // Record sizes count 16-bit words; 64 bits keep the doubling from wrapping. A size below the
    // prefix is refused, since a zero would hold the walk in place.
    const uint64_t size = uint64_t{GetU32(wmf, at)} * 2;
    if (size < kWmfRecordPrefix || size > wmf.size() - at) return std::nullopt;
    const MetaBytes record = wmf.subspan(at, static_cast<size_t>(size));
    at += static_cast<size_t>(size);
    if (GetU16(record, 4) != META_ESCAPE || record.size() < kPieceOffset ||
        GetU16(record, 6) != kMfComment || GetU32(record, 10) != kCommentIdentifier ||
        GetU32(record, 14) != kCommentEnhanced) {
      // The pieces come first and together; the drawing records follow.
      if (seen > 0) break;
      continue;
    }
    const uint32_t count = GetU32(record, 28);
    const uint32_t pieceSize = GetU32(record, 32);
    const uint32_t left = GetU32(record, 36);
    const uint32_t total = GetU32(record, 40);
    if (seen == 0) {
      whole = total;
      pieces = count;
      // The total is a claim from the file, so the reservation is capped by the size of the input.
      emf.reserve(std::min<size_t>(total, wmf.size()));
    }
    // emf.size() is what the earlier pieces gave, so a nonempty piece that is missing or out of
    // order breaks this sum.
    if (total != whole || count != pieces || pieceSize > record.size() - kPieceOffset ||
        uint64_t{emf.size()} + pieceSize + left != whole)
      return std::nullopt;
    emf.insert(emf.end(), record.begin() + kPieceOffset, record.begin() + kPieceOffset + pieceSize);
    if (++seen == pieces || left == 0) break;
  }
  // The loop also ends at the last record, at a foreign record or when nothing is left, so
  // completeness is decided here.
  if (seen == 0 || seen != pieces || emf.size() != whole) return std::nullopt;
  return emf;
}

}  // namespace penmoor
