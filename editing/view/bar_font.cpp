/*
 * Builds the font in two steps: the font layer resolves the requested face to a family, then Qt
 * gets that family's name with the size, weight and outline strategy. If no face opens, the
 * requested name goes to Qt, which does its own matching.
 */
#include "editing/view/bar_font.h"

#include <memory>
#include <string>

#include "platform/fonts/font_face.h"

namespace penmoor {
namespace {

constexpr const char* kBarFontName = "Arial";
constexpr uint8_t kVariableSwiss = 0x22;

}  // namespace

QFont BarFont(int32_t pixels, bool bold) {
  FontRequest request;
  request.faceName = kBarFontName;
  request.height = pixels;
  request.pitchAndFamily = kVariableSwiss;
  const std::unique_ptr<FontFace> face = FontFace::Open(request);
  QFont font(QString::fromStdString(face != nullptr ? face->FamilyName() : request.faceName));
  font.setPixelSize(pixels);
  // Weight is set only here, so bold and normal bars resolve to the same family.
  font.setWeight(bold ? QFont::Bold : QFont::Normal);
  font.setStyleStrategy(QFont::ForceOutline);
  return font;
}

}  // namespace penmoor
