// libFuzzer target for the colour file reader. Any input gives a list or
// none, never a crash or a leak; a list read is written, read and
// written again to the same bytes, and holds every definition once.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unordered_set>
#include <vector>

#include "platform/framework/memory_stream.h"
#include "shell/colours/color_file.h"

namespace penmoor {
namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "colour file fuzz: %s\n", what);
  std::abort();
}

void RequireDistinctEntries(const CColorList& list) {
  std::unordered_set<const CColorDef*> seen;
  for (std::size_t i = 0; i < list.Count(); ++i) {
    Require(seen.insert(list.GetDef(i)).second, "a definition is in the list twice");
  }
}

std::vector<uint8_t> Written(CColorList& list) {
  MemoryStream stream;
  WriteColorList(list, stream);
  return stream.Bytes();
}

void CheckRoundTrip(CColorList& list) {
  const std::vector<uint8_t> written = Written(list);
  MemoryStream stream(written);
  const std::unique_ptr<CColorList> again = ReadColorList(stream);
  Require(again != nullptr, "a written list was refused");
  Require(again->Count() == list.Count(), "a written list came back with another count");
  Require(Written(*again) == written, "a reread list wrote other bytes");
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  MemoryStream stream(std::vector<uint8_t>(data, data + size));
  const std::unique_ptr<CColorList> list = ReadColorList(stream);
  if (list == nullptr) return 0;
  RequireDistinctEntries(*list);
  CheckRoundTrip(*list);
  return 0;
}
