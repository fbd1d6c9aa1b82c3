/*
 * Turns one DXF text entity into a text object under the given parent. The style is worked out
 * first, the blank object is inserted and styled, the characters go in, and then the text is
 * stretched, turned and finally moved. The move has to come last, since the transforms before it
 * could shift the anchor.
 */
#include "render/interchange/dxf_text.h"

#include <algorithm>
#include <cmath>

#include "model/geometry/matrix.h"
#include "model/geometry/units.h"
#include "model/text/pic_text.h"
#include "render/interchange/dxf_colors.h"
#include "render/interchange/dxf_numbers.h"

namespace penmoor {
namespace {

constexpr double kSizePerHeight = 1.4;
constexpr double kSmallestSize = 1;
constexpr double kLargestSize = 0x7FFF;
constexpr double kUnit16 = 0x10000;
constexpr double kSmallestFactor = 0.01;
constexpr double kLargestFactor = 100;

// The pitch and family a style's name suggests, and whether it is italic.
void GuessFamily(const std::string& name, TextStyle& style) {
  const auto has = [&](const char* word) { return name.find(word) != std::string::npos; };
  // The first match decides: a name with both MONO and ROMAN in it gets 0x31.
  style.pitchAndFamily = has("SCRIPT") ? 0x42 : has("MONO") ? 0x31 : has("ROMAN") ? 0x12 : 0x32;
  style.italic = !has("SCRIPT") && !has("MONO") && !has("ROMAN") && !has("STANDARD") && has("ITALIC");
}

uint32_t AnchorFlags(const DxfEntity& e) {
  uint32_t flags = 0;
  if (e.i72 == 1 || e.i72 == 4) flags |= kAnchorCentre;
  if (e.i72 == 2) flags |= kAnchorRight;
  if (e.i73 == 0) flags |= kAnchorBaseline;
  if (e.i73 == 1 || e.i73 == 2) flags |= kAnchorLineBottom;
  return flags;
}

}  // namespace

void AddDxfText(CPicObj& parent, const DxfEntity& e, const DxfTextPlacement& placement) {
  if (e.text.empty()) return;
  const std::string styleName = e.style.empty() ? "STANDARD" : e.style;
  TextStyle style;
  style.SetDefault();
  style.SetFaceName(styleName.c_str());
  GuessFamily(styleName, style);
  style.colour = DxfColor(e.colour);
  // A height of 200 twips gives 280; the upper limit keeps the cast within int16_t.
  style.size = static_cast<int16_t>(ClampedDxfReal(placement.size * kSizePerHeight, kSmallestSize, kLargestSize));

  auto* text = new CPicText();
  parent.InsertChild(text, InsertWhere::kFrontmost);
  text->SetAutoWidth(true);
  text->ApplyStyle(style, kStyleAll, false);
  TextStyle caretStyle;
  text->GetCurrentStyle(caretStyle, true);
  const int32_t slot = text->FindOrAddStyle(caretStyle);
  // The object is already in the parent by now, so a failed insertion has to delete it.
  if (!text->InsertBytes(reinterpret_cast<const uint8_t*>(e.text.data()), static_cast<int32_t>(e.text.size()), slot)) {
    text->Delete();
    return;
  }
  const double factor = ClampedDxfReal(placement.widthFactor, kSmallestFactor, kLargestFactor);
  if (std::fabs(factor - 1) > 1e-6) {
    Matrix scale;
    // A factor of 1.5 becomes 98304, the horizontal scale in 65536ths, while the vertical one
    // stays at 1.
    Matrix::SetScale(static_cast<int32_t>(std::lround(factor * kUnit16)), static_cast<int32_t>(kUnit16), scale);
    text->Transform(scale);
  }
  const double degrees = std::fmod(placement.angle, 360.0);
  // fmod keeps the sign, so -450 turns by -90; an infinite angle became NaN there and leaves the
  // text unturned.
  if (std::isfinite(degrees) && std::fabs(degrees) > 1e-9) {
    Matrix rotation;
    Matrix::SetRotation(static_cast<int32_t>(std::lround(degrees * kDegree)), rotation);
    text->Transform(rotation);
  }
  text->MoveAnchorTo(placement.anchor, AnchorFlags(e));
}

}  // namespace penmoor
