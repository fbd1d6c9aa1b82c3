#include "shell/lessons/lesson_text.h"

#include <cstring>
#include <stdexcept>
#include <string>

#include "shell/lessons/lesson_layout.h"
#include "shell/lessons/lesson_palette.h"

namespace penmoor {
namespace {

struct LessonFace {
  const char* name;
  // The family half of the pitch-and-family byte: it only guides the
  // choice of a stand-in when the face is missing.
  uint8_t family;
};
constexpr LessonFace kSans{kLessonSansFace, 0x20};
constexpr LessonFace kSerif{kLessonSerifFace, 0x10};

enum Emphasis : uint8_t { kPlain, kBold, kItalic };

TextStyle LessonStyle(const LessonFace& face, int16_t size, uint32_t colour, Emphasis emphasis,
                      uint8_t alignment) {
  TextStyle style;
  style.SetDefault();
  style.SetFaceName(face.name);
  style.pitchAndFamily = face.family;
  style.size = size;
  style.colour = colour;
  style.bold = emphasis == kBold ? 1 : 0;
  style.italic = emphasis == kItalic ? 1 : 0;
  style.alignment = alignment;
  return style;
}

}  // namespace

TextStyle TitleStyle() { return LessonStyle(kSans, 1200, kTitleColour, kBold, kAlignCentre); }
TextStyle SubtitleStyle() { return LessonStyle(kSerif, 440, kMutedColour, kItalic, kAlignCentre); }
TextStyle HeadingStyle() { return LessonStyle(kSans, 600, kTitleColour, kBold, kAlignLeft); }
TextStyle CaptionStyle() { return LessonStyle(kSerif, 240, kMutedColour, kItalic, kAlignCentre); }
TextStyle FooterStyle() { return LessonStyle(kSans, 320, kMutedColour, kPlain, kAlignCentre); }
TextStyle LabelStyle() { return LessonStyle(kSans, 220, kInkColour, kPlain, kAlignCentre); }

TextStyle InstructionStyle() {
  TextStyle style = LessonStyle(kSerif, 300, kInkColour, kPlain, kAlignLeft);
  style.lineSpacing = 60;  // a little air between the lines of a paragraph
  return style;
}

CPicText& PlaceText(CPicShape& root, const char* text, const TextStyle& style, int32_t width, Point at,
                    uint32_t anchorFlags) {
  auto* block = new CPicText();
  // Styling the blank text styles its paragraph mark, which the typed
  // characters then take, as typing into a new text does.
  block->ApplyStyle(style, kStyleAll, false);
  block->SetWidth(width);
  block->InsertString(text);
  // The open step owns the new text, so a failure leaves it to the abort.
  if (block->CharCount() != static_cast<int32_t>(std::strlen(text)) + 1) {
    throw std::runtime_error(std::string("no room for the text \"") + text + "\"");
  }
  block->MoveAnchorTo(at, anchorFlags);
  root.InsertChild(block, InsertWhere::kFrontmost);
  return *block;
}

void PlaceHeadingAndInstructions(CPicShape& root, const char* heading,
                                 std::initializer_list<const char*> instructions) {
  std::string paragraphs;
  for (const char* instruction : instructions) {
    if (!paragraphs.empty()) paragraphs += "\r\r";
    paragraphs += instruction;
  }
  const CPicText& placed = PlaceText(root, heading, HeadingStyle(), kColumnWidth, {kColumnLeft, kHeadingTop});
  Rect box;
  Rect::SetEmpty(box);
  placed.GetBounds(box, true);
  PlaceText(root, paragraphs.c_str(), InstructionStyle(), kColumnWidth,
            {kColumnLeft, box.ymax + kHeadingGap});
}

void PlaceCaption(CPicShape& root, const char* caption, Point topCentre, int32_t width) {
  PlaceText(root, caption, CaptionStyle(), width, topCentre, kAnchorCentre);
}

}  // namespace penmoor
