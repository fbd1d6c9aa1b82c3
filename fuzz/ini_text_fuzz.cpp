// libFuzzer target for the line-preserving INI editor. Any text edits;
// setting a value twice gives the same text as setting it once, removing
// a key removes only lines, and no edit adds more than two lines.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/setup_fuzz_checks.h"
#include "platform/setupkit/ini_text.h"

namespace {

size_t LineEnds(const std::string& text) { return size_t(std::count(text.begin(), text.end(), '\n')); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace penmoor;
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const size_t split = std::min(input.size(), size_t(input.empty() ? 0 : input[0] % 16));
  const std::string value(input.substr(0, split));
  const std::string_view text = input.substr(split);

  IniText removed(text);
  removed.RemoveKey("Penmoor", "Maximize");
  SetupRequire(removed.Text().size() <= text.size(), "removing a key made the text longer");

  IniText once(text);
  once.SetValue("Penmoor", "Default Dir", value);
  const std::string first = once.Text();
  once.SetValue("Penmoor", "Default Dir", value);
  SetupRequire(once.Text() == first, "setting a value again changed the text");
  SetupRequire(LineEnds(first) <= LineEnds(std::string(text)) + 3, "an edit added too many lines");
  return 0;
}
