/*
 * Turns metafile bytes into objects under a target. Both formats end in ImportEnhMetaFile, with a
 * target rectangle in twips at the origin and the source frame in the header's own units. A
 * placeable Windows metafile is first converted to an enhanced one, so that one importer serves
 * both.
 */
#include "render/interchange/metafile_bytes_import.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <span>

#include "model/geometry/fixed.h"
#include "platform/metafile/enh_metafile.h"
#include "platform/metafile/wmf_format.h"
#include "render/interchange/emf_import.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerInch = 1440;
// 2540 / 1440 = 1.7639, times 65536; the next constant is the inverse, 0.5669.
constexpr int32_t kHimetricPerTwip16 = 115598;  // 16.16
constexpr int32_t kTwipsPerHimetric16 = 37154;  // 16.16

// The width of a span of a frame, saturated: the ends may lie further
// apart than 32 bits hold.
int32_t SpanOf(int32_t lo, int32_t hi) {
  // The absolute value gives a frame with swapped ends the same size as one in order.
  const int64_t span = std::abs(int64_t{hi} - lo);
  return static_cast<int32_t>(std::min<int64_t>(span, INT32_MAX));
}

}  // namespace

bool ImportEnhMetaFileBytes(std::vector<uint8_t> bytes, CPicObj& target) {
  const std::optional<EnhMetaFile> metafile = EnhMetaFile::FromBytes(std::move(bytes));
  if (!metafile) return false;
  const RECTL32& frame = metafile->Header().rclFrame;
  const Rect targetRect{0, FixMul(SpanOf(frame.left, frame.right), kTwipsPerHimetric16, 16), 0,
                        FixMul(SpanOf(frame.top, frame.bottom), kTwipsPerHimetric16, 16)};
  ImportEnhMetaFile(*metafile, target, targetRect, RECT{frame.left, frame.top, frame.right, frame.bottom});
  return true;
}

MetafileImport ImportPlaceableMetaFileBytes(const std::vector<uint8_t>& file, CPicObj& target) {
  const std::optional<PlaceableHeader> header = ReadPlaceableHeader(file);
  if (!header || header->unitsPerInch == 0) return MetafileImport::kNotThisFormat;
  // At 96 units per inch a unit is 15 twips, 983040 in 16.16. The test above keeps the divisor
  // from being 0.
  const int32_t twipsPerUnit = FixDiv(kTwipsPerInch, header->unitsPerInch, 16);
  const Rect targetRect{0, FixMul(SpanOf(header->left, header->right), twipsPerUnit, 16), 0,
                        FixMul(SpanOf(header->top, header->bottom), twipsPerUnit, 16)};
  const MetaFilePicture picture{MM_ANISOTROPIC, FixMul(targetRect.xmax, kHimetricPerTwip16, 16),
                                FixMul(targetRect.ymax, kHimetricPerTwip16, 16)};
  const std::optional<EnhMetaFile> enhanced =
      ConvertWindowsMetaFile(std::span<const uint8_t>(file).subspan(kPlaceableHeaderSize), picture);
  // The header was accepted, so this is a failure and not another format: the dispatcher stops
  // instead of trying the next reader.
  if (!enhanced) return MetafileImport::kFailed;
  ImportEnhMetaFile(*enhanced, target, targetRect, RECT{header->left, header->top, header->right, header->bottom});
  return MetafileImport::kImported;
}

}  // namespace penmoor
