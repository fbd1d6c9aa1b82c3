// libFuzzer target for typed measurements: the first byte picks the
// default unit (any index, the unknown ones reading as inches), the rest
// is the text. Parsing never fails hard; what it accepts is a finite
// length within bounds, and in every unit the text it shows reads back
// as a length that shows the same text.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "model/document/measurement_units.h"

namespace penmoor {
namespace {

void Require(bool holds, const char* what, const std::string& text) {
  if (holds) return;
  std::fprintf(stderr, "measurement fuzz: %s: \"%s\"\n", what, text.c_str());
  std::abort();
}

void CheckShownReadsBack(double twips) {
  for (int32_t unit = 0; unit < kMeasurementUnitCount; ++unit) {
    const std::string shown = FormatMeasurement(unit, twips);
    double read = 0;
    Require(ParseMeasurement(unit, shown, read), "a shown length is not a measurement", shown);
    Require(FormatMeasurement(unit, read) == shown, "a shown length reads back as another", shown);
  }
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  if (size == 0) return 0;
  const auto defaultUnit = static_cast<int32_t>(static_cast<int8_t>(data[0]));
  const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  double twips = -1;
  if (!ParseMeasurement(defaultUnit, text, twips)) {
    Require(twips == 0, "a refused text left a length", text);
    return 0;
  }
  Require(std::isfinite(twips) && std::abs(twips) <= kMaxMeasurementTwips, "a length out of bounds", text);
  CheckShownReadsBack(twips);
  return 0;
}
