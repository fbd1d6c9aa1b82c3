// libFuzzer target for Illustrator and EPS files: the import, plain and
// with an origin, into a root whose every shape must keep a sound map.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "model/objects/pic_shape.h"
#include "model/planar/map_check.h"
#include "render/interchange/ai_import.h"
#include "tests/platform/ui/scripted_prompts.h"

namespace penmoor {
namespace {

void CheckMaps(const CPicObj& object) {
  if (auto* shape = dynamic_cast<const CPicShape*>(&object)) {
    const std::string fault = CheckMapInvariants(shape->map);
    if (!fault.empty()) {
      std::fprintf(stderr, "ai fuzz: %s\n", fault.c_str());
      std::abort();
    }
  }
  for (const CPicObj* o = object.backmost; o != nullptr; o = o->front) CheckMaps(*o);
}

void ImportOnce(const uint8_t* data, std::size_t size, const Point* origin) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  bytes += '\n';  // fmemopen takes no empty buffer
  std::FILE* stream = fmemopen(bytes.data(), bytes.size(), "rb");
  if (stream == nullptr) return;
  CPicShape* root = new CPicShape();
  if (ImportIllustratorFile(stream, nullptr, nullptr) == 0) ImportIllustratorFile(stream, root, origin);
  std::fclose(stream);
  CheckMaps(*root);
  root->Delete();
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  // The not-understood message is answered here: no dialog under the fuzzer.
  static ScriptedPrompts prompts;
  prompts.messages.clear();
  const Point origin{100, 200};
  ImportOnce(data, size, nullptr);
  ImportOnce(data, size, &origin);
  return 0;
}
