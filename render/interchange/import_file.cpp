#include "render/interchange/import_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <vector>

#include "model/document/import_hook.h"
#include "render/interchange/ai_import.h"
#include "render/interchange/bitmap_import.h"
#include "render/interchange/dxf_import_step.h"
#include "render/interchange/file_extension.h"
#include "render/interchange/metafile_bytes_import.h"

namespace penmoor {
namespace {

enum ImportMode { kProbe = 0, kByExtension = 1, kEveryReader = 2 };

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An EPS or Illustrator file: accepted when its PostScript section
// starts as PostScript, then read whole.
ImportStep ImportIllustratorPath(const std::string& path, CPicObj& target) {
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file || ImportIllustratorFile(file.get(), nullptr, nullptr) != 0) return ImportStep::kNotThisFormat;
  const Point origin{0, 0};
  return ImportIllustratorFile(file.get(), &target, &origin) == 0 ? ImportStep::kImported : ImportStep::kFailed;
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
    switch (ImportPlaceableMetaFileBytes(ReadWholeFile(path), *target)) {
      case ImportStep::kImported: return true;
      case ImportStep::kFailed: return false;
      case ImportStep::kNotThisFormat: break;
    }
  }
  if (takes({"emf"})) {
    if (mode == kProbe) return true;
    if (ImportEnhMetaFileBytes(ReadWholeFile(path), *target)) return true;
  }
  if (takes({"eps", "ai"})) {
    if (mode == kProbe) return true;
    switch (ImportIllustratorPath(path, *target)) {
      case ImportStep::kImported: return true;
      case ImportStep::kFailed: return false;
      case ImportStep::kNotThisFormat: break;
    }
  }
  if (takes({"dxf"})) {
    if (mode == kProbe) return true;
    if (ImportDxfStep(path, *target)) return true;
  }
  if (takes({"dib", "bmp"})) {
    if (mode == kProbe) return true;
    return ImportBitmapFile(path, target);
  }
  return false;
}

void InstallFileImport() { g_importFile = ImportForeignFile; }

}  // namespace penmoor
