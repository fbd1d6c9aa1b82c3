// libFuzzer target for the uninstall list. Every line's argument is either
// refused or walks only downwards; group names become plain ids; the
// entries a menu file names are plain file names of the group; and a list
// written, merged and written again is the same list.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/setup_fuzz_checks.h"
#include "platform/setupkit/menu_group.h"
#include "platform/setupkit/text_lines.h"
#include "setup/purgeon/safe_remove.h"
#include "setup/stagewell/uninstall_list.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace penmoor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  ForEachLine(text, [&](std::string_view line) {
    if (line.empty()) return;
    const std::string_view argument = line.substr(1);
    if (const auto parts = RelativeParts(argument)) {
      SetupRequire(!parts->empty(), "an accepted name without parts");
      for (const std::string& part : *parts) {
        SetupRequire(!part.empty() && part != "." && part != ".." &&
                         part.find_first_of(std::string_view("/\0", 2)) == std::string::npos,
                     "an accepted name leaves its folder");
      }
    }
    const std::string id = MenuGroupId(argument);
    SetupRequire(!id.empty() && id.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
                                                     "0123456789-") == std::string::npos,
                 "a group id holds more than letters, digits and dashes");
    for (const std::string& entry : MenuGroupEntries(argument, text)) {
      SetupRequire(entry.starts_with(id + "-") && entry.find('/') == std::string::npos,
                   "a menu file names an entry outside its group");
    }
  });
  UninstallList list;
  list.Merge(text);
  const std::string written = list.Text();
  UninstallList again;
  again.Merge(written);
  SetupRequire(again.Text() == written, "a merged list reads back changed");
  return 0;
}
