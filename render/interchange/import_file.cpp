/*
 * Tries the readers in a fixed order, WMF, EMF, then bitmap. Each step is guarded by takes, which
 * compares the extension or, in mode 2, lets every step run, and it either returns a result or
 * falls through to the next.
 */
#include "render/interchange/import_file.h"

#include <fstream>
#include <iterator>
#include <vector>

#include "model/document/import_hook.h"
#include "render/interchange/bitmap_import.h"
#include "render/interchange/file_extension.h"
#include "render/interchange/metafile_bytes_import.h"

namespace penmoor {
namespace {

enum ImportMode { kProbe = 0, kByExtension = 1, kEveryReader = 2 };

std::vector<uint8_t> ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened gives an empty vector, not an error.
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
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
  // Probing needs no target; the importing modes do.
  if (mode != kProbe && target == nullptr) return false;

  if (takes({"wmf"})) {
    if (mode == kProbe) return true;
    switch (ImportPlaceableMetaFileBytes(ReadWholeFile(path), *target)) {
      case MetafileImport::kImported: return true;
      // A recognised metafile that fails ends the import, even in mode 2.
      case MetafileImport::kFailed: return false;
      case MetafileImport::kNotThisFormat: break;
    }
  }
  if (takes({"emf"})) {
    if (mode == kProbe) return true;
    // A refused EMF falls through: mode 2 goes on to the bitmap reader, mode 1 matches no later
    // name and returns false.
    if (ImportEnhMetaFileBytes(ReadWholeFile(path), *target)) return true;
  }
  // The EPS, Illustrator and DXF readers fill their steps here; until
  // then those files are refused and the next step is tried.
  if (takes({"dib", "bmp"})) {
    if (mode == kProbe) return true;
    return ImportBitmapFile(path, target);
  }
  return false;
}

void InstallFileImport() { g_importFile = ImportForeignFile; }

}  // namespace penmoor
