// libFuzzer target for DXF files: the probe, then the import of whatever
// the probe takes; every shape made must keep the planar map's invariants
// and the import must make only shapes and texts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "model/objects/pic_shape.h"
#include "model/planar/map_check.h"
#include "model/text/pic_text.h"
#include "render/interchange/dxf_import.h"

namespace penmoor {
namespace {

void Require(bool holds, const char* what) {
  if (holds) return;
  std::fprintf(stderr, "dxf fuzz: %s\n", what);
  std::abort();
}

void CheckObjects(const CPicObj& parent) {
  for (const CPicObj* o = parent.backmost; o != nullptr; o = o->front) {
    if (const auto* shape = dynamic_cast<const CPicShape*>(o)) {
      const std::string broken = CheckMapInvariants(shape->map);
      if (!broken.empty()) std::fprintf(stderr, "%s\n", broken.c_str());
      Require(broken.empty(), "a shape breaks the map's invariants");
    } else {
      Require(dynamic_cast<const CPicText*>(o) != nullptr, "an import made an unknown object");
    }
    CheckObjects(*o);
  }
}

}  // namespace
}  // namespace penmoor

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  using namespace penmoor;
  std::FILE* stream = std::tmpfile();
  if (stream == nullptr) return 0;
  std::fwrite(data, 1, size, stream);
  if (ImportDxfFile(stream, nullptr, nullptr).status == 0) {
    CPicShape* root = new CPicShape();
    const Point origin{0, 0};
    Require(ImportDxfFile(stream, root, &origin).status == 0, "a probed file was refused");
    CheckObjects(*root);
    root->Delete();
  }
  std::fclose(stream);
  return 0;
}
