#include "render/interchange/ai_operands.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "render/interchange/import_range.h"

namespace penmoor {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// A number whose exponent is negative is out of range by being too small.
bool Underflows(const char* first, const char* last) {
  const std::string_view number(first, size_t(last - first));
  const size_t exponent = number.find_first_of("eE");
  return exponent != std::string_view::npos && exponent + 1 < number.size() && number[exponent + 1] == '-';
}

}  // namespace

int32_t OperandCursor::Fixed() {
  size_t at = position_;
  while (at < text_.size() && IsBlank(text_[at])) ++at;
  // from_chars takes no plus sign; the file's notation may have one.
  const bool plus = at < text_.size() && text_[at] == '+';
  const char* first = text_.data() + at + (plus ? 1 : 0);
  const char* last = text_.data() + text_.size();
  double value = 0;
  const std::from_chars_result read = std::from_chars(first, last, value, std::chars_format::general);
  if (first == last || read.ptr == first || (plus && *first == '-')) return 0;
  position_ = static_cast<size_t>(read.ptr - text_.data());
  // Out of double's range: too small is zero, too large saturates by sign.
  if (read.ec == std::errc::result_out_of_range) value = Underflows(first, read.ptr) ? 0 : *first == '-' ? -1e300 : 1e300;
  if (std::isnan(value)) return 0;
  const double fixed = std::trunc(value * kFixedOne);
  return static_cast<int32_t>(std::clamp(fixed, double{INT32_MIN}, double{INT32_MAX}));
}

int32_t OperandCursor::Twips() { return FixMul(Fixed(), 20, 16); }

int32_t OperandCursor::Coordinate() { return std::clamp(Twips(), -kImportRange, kImportRange); }

Point OperandCursor::TwipsPoint() {
  const int32_t x = Coordinate();
  const int32_t y = Coordinate();
  return {x, -y};
}

int32_t OperandCursor::ColourByte() { return std::clamp(FixMul(Fixed(), 255, 16), 0, 255); }

bool OperandCursor::SkipPast(char c) {
  const size_t found = text_.find(c, position_);
  position_ = found == std::string_view::npos ? text_.size() : found + 1;
  return found != std::string_view::npos;
}

}  // namespace penmoor
