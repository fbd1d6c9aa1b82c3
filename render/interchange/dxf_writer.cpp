/*
 * Builds the file's text in one string; both Group overloads and Lines hand their output to Line,
 * which adds the line ending.
 */
#include "render/interchange/dxf_writer.h"

#include <charconv>

namespace penmoor {

void DxfWriter::Line(std::string_view line) {
  text_ += line;
  text_ += "\r\n";
}

void DxfWriter::Group(int32_t code, std::string_view value) {
  char digits[16];
  Line(std::string_view(digits, std::to_chars(digits, digits + sizeof digits, code).ptr));
  Line(value);
}

void DxfWriter::Group(int32_t code, int64_t value) {
  char digits[24];
  Group(code, std::string_view(digits, std::to_chars(digits, digits + sizeof digits, value).ptr));
}

void DxfWriter::Lines(std::string_view text) {
  for (size_t start = 0; start < text.size();) {
    const size_t end = text.find('\n', start);
    // On a last line without a newline, end is npos, and substr cuts the huge length to what is
    // left.
    Line(text.substr(start, end - start));
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

}  // namespace penmoor
