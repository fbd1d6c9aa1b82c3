// The file is read whole and checked against its own length: a file
// header ('BM' and the offset of the pixels) is optional, the rest is a
// packed DIB that DibImage decodes.
#include "render/interchange/bitmap_import.h"

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "model/document/import_hook.h"
#include "model/objects/pic_bitmap.h"

namespace penmoor {
namespace {

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kBitsOffsetAt = 10;

bool ReadWholeFile(const std::string& path, std::vector<uint8_t>& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return false;
  in.seekg(0);
  out.resize(static_cast<std::size_t>(size));
  return static_cast<bool>(in.read(reinterpret_cast<char*>(out.data()), size)) || size == 0;
}

// The packed DIB and, for a file with a file header, its pixels apart.
struct BitmapFileParts {
  const uint8_t* dib = nullptr;
  std::size_t dibLength = 0;
  const uint8_t* bits = nullptr;
  std::size_t bitsLength = 0;
};

bool SplitFile(const std::vector<uint8_t>& file, BitmapFileParts& parts) {
  if (file.size() < kFileHeaderBytes) return false;
  if (file[0] != 'B' || file[1] != 'M') {
    parts.dib = file.data();
    parts.dibLength = file.size();
    return true;
  }
  const uint8_t* p = file.data() + kBitsOffsetAt;
  const uint64_t offset = uint64_t{p[0]} | uint64_t{p[1]} << 8 | uint64_t{p[2]} << 16 | uint64_t{p[3]} << 24;
  parts.dib = file.data() + kFileHeaderBytes;
  parts.dibLength = file.size() - kFileHeaderBytes;
  if (offset == 0) return true;  // the pixels follow the colour table
  // The pixels may not start inside the file header or past the end; the
  // decoder refuses an offset inside the headers or the colour table.
  if (offset < kFileHeaderBytes || offset >= file.size()) return false;
  parts.dibLength = offset - kFileHeaderBytes;
  parts.bits = file.data() + offset;
  parts.bitsLength = file.size() - offset;
  return true;
}

bool HasBitmapExtension(const std::string& path) {
  std::string ext = std::filesystem::path(path).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".bmp" || ext == ".dib";
}

}  // namespace

bool ImportBitmapFile(const std::string& path, CPicObj* target) {
  std::vector<uint8_t> file;
  try {
    if (!ReadWholeFile(path, file)) return false;
  } catch (const std::exception&) {
    return false;
  }
  return ImportBitmapBytes(file, target);
}

bool ImportBitmapBytes(const std::vector<uint8_t>& file, CPicObj* target) {
  try {
    BitmapFileParts parts;
    if (!SplitFile(file, parts)) return false;
    DibImage image;
    if (!image.LoadFromDib(parts.dib, parts.dibLength, parts.bits, parts.bitsLength)) return false;
    if (target == nullptr) return true;
    auto bitmap = std::make_unique<CPicBitmap>();
    bitmap->image = std::move(image);
    target->InsertChild(bitmap.get(), InsertWhere::kFrontmost);
    CPicBitmap* placed = bitmap.release();
    placed->SetSelected(true);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool ImportBitmapByName(const std::string& path, int mode, CPicObj* target) {
  if (!HasBitmapExtension(path)) return false;
  return ImportBitmapFile(path, mode == 0 ? nullptr : target);
}

void InstallBitmapImport() { g_importFile = ImportBitmapByName; }

}  // namespace penmoor
