// Runs the image tools of the tests (netpbm, ImageMagick) and reads their
// PPM output, so that our decode can be compared with each tool's own.
#pragma once

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace penmoor {

struct RgbPicture {
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint32_t> pixels;  // 0x00RRGGBB, rows top to bottom
  uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

inline bool RunTool(const std::string& command) { return std::system(("(" + command + ") 2>/dev/null").c_str()) == 0; }

inline void WritePpm(const std::string& path, const RgbPicture& picture) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << picture.width << " " << picture.height << "\n255\n";
  for (uint32_t p : picture.pixels) out.put(char(p >> 16)).put(char(p >> 8)).put(char(p));
}

// A binary PPM (P6, maxval 255, comments allowed); empty on anything else.
inline RgbPicture ReadPpm(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int32_t maxval = 0;
  RgbPicture picture;
  // Comment lines may stand between the header's numbers.
  auto next = [&in](auto& value) {
    while (in >> std::ws && in.peek() == '#') in.ignore(1 << 20, '\n');
    in >> value;
  };
  next(magic);
  next(picture.width);
  next(picture.height);
  next(maxval);
  in.get();
  if (magic != "P6" || maxval != 255 || !in) return {};
  picture.pixels.resize(static_cast<std::size_t>(picture.width * picture.height));
  for (uint32_t& p : picture.pixels) {
    unsigned char rgb[3];
    in.read(reinterpret_cast<char*>(rgb), 3);
    p = uint32_t{rgb[0]} << 16 | uint32_t{rgb[1]} << 8 | rgb[2];
  }
  return in ? picture : RgbPicture{};
}

// A folder of its own under the system's temporary folder, removed after.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& name)
      : path_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace penmoor
