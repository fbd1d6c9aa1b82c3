// Exported and imported again, a drawing keeps its look, its groups and
// its fonts.
#include <cstdio>

#include "render/interchange/ai_import.h"
#include "tests/platform/ui/scripted_prompts.h"
#include "tests/render/interchange/ai_drawings.h"

namespace penmoor {
namespace {

// The tree as brackets around each shape's children; "shape" for a
// shape without children, "text" for a text.
std::string GroupShape(const CPicObj& object) {
  if (dynamic_cast<const CPicText*>(&object)) return "text";
  if (object.backmost == nullptr) return "shape";
  std::string out = "(";
  for (const CPicObj* o = object.backmost; o != nullptr; o = o->front)
    out += (o == object.backmost ? "" : " ") + GroupShape(*o);
  return out + ")";
}

const CPicText* FirstText(const CPicObj& object) {
  if (auto* text = dynamic_cast<const CPicText*>(&object)) return text;
  for (const CPicObj* o = object.backmost; o != nullptr; o = o->front)
    if (const CPicText* t = FirstText(*o)) return t;
  return nullptr;
}

TEST(AiRoundTrip, ADrawingComesBackLookingAndGroupedAsItWas) {
  ScriptedPrompts prompts;
  CPicShape* original = SampleDrawing();
  std::string file = Exported(*original);
  Rect bounds;
  Rect::SetEmpty(bounds);
  original->GetBounds(bounds, false);

  CPicShape* copy = new CPicShape();
  std::FILE* stream = fmemopen(file.data(), file.size(), "rb");
  ASSERT_EQ(ImportIllustratorFile(stream, copy, nullptr), 0);
  std::fclose(stream);
  EXPECT_TRUE(prompts.messages.empty());
  // The file's origin is the drawing's bottom-left.
  Matrix back;
  Matrix::SetTranslation(bounds.xmin, bounds.ymax, back);
  copy->Transform(back);

  // Every shape is a group of its paths: the exported root is the one
  // child, holding the squares' group and the group of curve and text.
  ASSERT_EQ(GroupShape(*copy), "(((shape shape shape shape) ((shape) text)))");

  const CPicText* text = FirstText(*copy);
  ASSERT_NE(text, nullptr);
  std::string chars;
  text->GetText(chars, false);
  EXPECT_EQ(chars, "Penmoor 88");
  EXPECT_STREQ(text->StyleOf(0).faceName, "Liberation Sans");
  EXPECT_EQ(text->StyleOf(0).bold, 1);
  EXPECT_EQ(text->StyleOf(0).size, 480);
  EXPECT_EQ(text->StyleOf(0).colour, 0xFF800000u);

  const ExportImage before = Rendered(*original);
  const ExportImage after = Rendered(*copy);
  EXPECT_LT(DifferentPixels(before, after), before.width * before.height / 200);
  original->Delete();
  copy->Delete();
}

}  // namespace
}  // namespace penmoor
