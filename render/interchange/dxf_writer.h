// Group lines of a DXF file being written: a code line and a value line
// each, every line ending in CR LF.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace penmoor {

class DxfWriter {
 public:
  void Group(int32_t code, std::string_view value);
  void Group(int32_t code, int64_t value);
  // Lines written as they stand (the fixed parts of the file).
  void Lines(std::string_view text);

  const std::string& Text() const { return text_; }

 private:
  void Line(std::string_view line);

  std::string text_;
};

}  // namespace penmoor
