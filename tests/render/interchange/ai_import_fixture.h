// Imports Illustrator text built in the test (or made by a tool) into a
// root shape and reads back the objects made, checking every shape's map.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "model/planar/map_check.h"
#include "render/interchange/ai_import.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/render/interchange/emf_import_fixture.h"

namespace penmoor {

// The smallest file the reader takes: art between the setup's end and
// the trailer, CR LF line ends.
inline std::string AiDocument(const std::string& art) {
  std::string out = "%!PS-Adobe-2.0\r\n%%EndSetup\r\n";
  for (char c : art) out += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return out + "\r\n%%Trailer\r\n";
}

class AiImportTest : public ::testing::Test {
 protected:
  ~AiImportTest() override { root->Delete(); }
  void Reset() {
    root->Delete();
    root = new CPicShape();
    prompts.messages.clear();
  }

  // The objects made under the root (or the origin's group), oldest first.
  std::vector<CPicObj*> Import(const std::string& bytes, const Point* origin = nullptr) {
    std::FILE* stream = fmemopen(const_cast<char*>(bytes.data()), bytes.size(), "rb");
    result = ImportIllustratorFile(stream, root, origin);
    std::fclose(stream);
    std::vector<CPicObj*> made;
    for (CPicObj* o = root->backmost; o != nullptr; o = o->front) made.push_back(o);
    ExpectValidMaps(*root);
    return made;
  }

  // Shapes made straight under the root, in order.
  std::vector<ShapeSummary> Shapes(const std::string& art) {
    std::vector<ShapeSummary> out;
    for (CPicObj* o : Import(AiDocument(art)))
      if (auto* shape = dynamic_cast<CPicShape*>(o)) out.push_back(Summarize(*shape));
    return out;
  }

  static void ExpectValidMaps(const CPicObj& object) {
    if (auto* shape = dynamic_cast<const CPicShape*>(&object)) {
      EXPECT_EQ(CheckMapInvariants(shape->map), "");
    }
    for (const CPicObj* o = object.backmost; o != nullptr; o = o->front) ExpectValidMaps(*o);
  }

  bool Complained() const { return !prompts.messages.empty(); }

  ScriptedPrompts prompts;
  CPicShape* root = new CPicShape();
  int result = 0;
};

}  // namespace penmoor
