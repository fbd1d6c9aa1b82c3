// libFuzzer target for the setup information file. Any text parses; every
// field read is written as a field and read back as it stands.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz/setup_fuzz_checks.h"
#include "platform/setupkit/inf_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace penmoor;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const InfFile inf = InfFile::Parse(text);
  for (const char* section : {"AppFiles", "QuickStart", "Lesson1", "ClipArt16", "S"}) {
    for (const InfLine& line : inf.Section(section)) {
      SetupRequire(!line.fields.empty(), "a line without fields");
      for (const std::string& field : line.fields) {
        if (field.find_first_of("\r\n") != std::string::npos) continue;  // no field spans lines
        const InfFile again = InfFile::Parse("[S]\n" + InfField(field) + "\n");
        SetupRequire(again.Section("S").size() == 1 && again.Section("S")[0].fields.size() == 1 &&
                         again.Section("S")[0].fields[0] == field,
                     "a written field reads back changed");
      }
    }
  }
  return 0;
}
