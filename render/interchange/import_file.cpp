#include "render/interchange/import_file.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "model/document/import_hook.h"
#include "model/geometry/fixed.h"
#include "platform/metafile/enh_metafile.h"
#include "render/interchange/ai_import.h"
#include "render/interchange/bitmap_import.h"
#include "render/interchange/emf_import.h"
#include "render/interchange/file_extension.h"

namespace penmoor {
namespace {

constexpr int32_t kTwipsPerInch = 1440;
constexpr int32_t kHimetricPerTwip16 = 115598;  // 16.16
constexpr int32_t kTwipsPerHimetric16 = 37154;  // 16.16

enum ImportMode { kProbe = 0, kByExtension = 1, kEveryReader = 2 };

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The width of a span of a file's frame, saturated: the ends may lie
// further apart than 32 bits hold.
int32_t SpanOf(int32_t lo, int32_t hi) {
  const int64_t span = std::abs(int64_t{hi} - lo);
  return static_cast<int32_t>(std::min<int64_t>(span, INT32_MAX));
}

// A placeable Windows metafile: nothing without the key or with 0 units
// per inch, which names no size.
enum class StepResult { kImported, kFailed, kNotThisFormat };

StepResult ImportPlaceableMetaFile(const std::string& path, CPicObj& target) {
  const std::vector<uint8_t> file = ReadWholeFile(path);
  const std::optional<PlaceableHeader> header = ReadPlaceableHeader(file);
  if (!header || header->unitsPerInch == 0) return StepResult::kNotThisFormat;
  const int32_t twipsPerUnit = FixDiv(kTwipsPerInch, header->unitsPerInch, 16);
  const Rect targetRect{0, FixMul(SpanOf(header->left, header->right), twipsPerUnit, 16), 0,
                        FixMul(SpanOf(header->top, header->bottom), twipsPerUnit, 16)};
  const MetaFilePicture picture{MM_ANISOTROPIC, FixMul(targetRect.xmax, kHimetricPerTwip16, 16),
                                FixMul(targetRect.ymax, kHimetricPerTwip16, 16)};
  const std::optional<EnhMetaFile> enhanced =
      ConvertWindowsMetaFile(std::span<const uint8_t>(file).subspan(kPlaceableHeaderSize), picture);
  if (!enhanced) return StepResult::kFailed;
  ImportEnhMetaFile(*enhanced, target, targetRect, RECT{header->left, header->top, header->right, header->bottom});
  return StepResult::kImported;
}

bool ImportEnhancedMetaFile(const std::string& path, CPicObj& target) {
  const std::optional<EnhMetaFile> metafile = EnhMetaFile::Load(path);
  if (!metafile) return false;
  const RECTL32& frame = metafile->Header().rclFrame;
  const Rect targetRect{0, FixMul(SpanOf(frame.left, frame.right), kTwipsPerHimetric16, 16), 0,
                        FixMul(SpanOf(frame.top, frame.bottom), kTwipsPerHimetric16, 16)};
  ImportEnhMetaFile(*metafile, target, targetRect, RECT{frame.left, frame.top, frame.right, frame.bottom});
  return true;
}

// An EPS or Illustrator file: accepted when its PostScript section
// starts as PostScript, then read whole.
StepResult ImportIllustratorPath(const std::string& path, CPicObj& target) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file || ImportIllustratorFile(file.get(), nullptr, nullptr) != 0) return StepResult::kNotThisFormat;
  const Point origin{0, 0};
  return ImportIllustratorFile(file.get(), &target, &origin) == 0 ? StepResult::kImported : StepResult::kFailed;
}

}  // namespace

bool ImportForeignFile(const std::string& path, int mode, CPicObj* target) {
  const std::string extension = LowerExtension(path);
  const auto takes = [&](std::initializer_list<const char*> names) {
    if (mode == kEveryReader) return true;
    for (const char* name : names)
      if (extension == name) return true;
    return false;
  };
  if (mode != kProbe && target == nullptr) return false;

  if (takes({"wmf"})) {
    if (mode == kProbe) return true;
    switch (ImportPlaceableMetaFile(path, *target)) {
      case StepResult::kImported: return true;
      case StepResult::kFailed: return false;
      case StepResult::kNotThisFormat: break;
    }
  }
  if (takes({"emf"})) {
    if (mode == kProbe) return true;
    if (ImportEnhancedMetaFile(path, *target)) return true;
  }
  if (takes({"eps", "ai"})) {
    if (mode == kProbe) return true;
    switch (ImportIllustratorPath(path, *target)) {
      case StepResult::kImported: return true;
      case StepResult::kFailed: return false;
      case StepResult::kNotThisFormat: break;
    }
  }
  // The DXF reader fills its step here; until then those files are
  // refused and the next step is tried.
  if (takes({"dib", "bmp"})) {
    if (mode == kProbe) return true;
    return ImportBitmapFile(path, target);
  }
  return false;
}

void InstallFileImport() { g_importFile = ImportForeignFile; }

}  // namespace penmoor
