/*
 * Asks fontconfig for its scalable fonts, reduces them to one entry per family name and returns
 * them sorted without regard to case. Nothing is kept between calls, and a failure in fontconfig
 * yields an empty list.
 */
#include "platform/fonts/font_families.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <algorithm>

#include "platform/fonts/char_set.h"

namespace penmoor {

namespace {

// Fixed-pitch families are the modern family with the fixed pitch, as
// FontRequest reads the byte; fontconfig says nothing of the others.
constexpr uint8_t kFixedPitchModern = 0x30 | 2;
constexpr uint8_t kUnknownPitchAndFamily = 0;

bool NameBefore(const FontFamily& a, const FontFamily& b) { return strcasecmp(a.name.c_str(), b.name.c_str()) < 0; }
bool SameName(const FontFamily& a, const FontFamily& b) { return strcasecmp(a.name.c_str(), b.name.c_str()) == 0; }

}  // namespace

std::vector<FontFamily> ScalableFontFamilies() {
  std::vector<FontFamily> families;
  if (FcInit() == FcFalse) return families;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, FC_SPACING, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (fonts == nullptr) return families;
  for (int i = 0; i < fonts->nfont; ++i) {
    FcChar8* name = nullptr;
    if (FcPatternGetString(fonts->fonts[i], FC_FAMILY, 0, &name) != FcResultMatch) continue;
    // Stays proportional when the font's pattern states no spacing.
    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(fonts->fonts[i], FC_SPACING, 0, &spacing);
    // The name points into the font set, so it is copied into a std::string before the set is
    // destroyed.
    families.push_back({reinterpret_cast<const char*>(name), kAnsiCharSet,
                        spacing == FC_MONO ? kFixedPitchModern : kUnknownPitchAndFamily});
  }
  FcFontSetDestroy(fonts);
  // std::unique drops only neighbouring duplicates, so the sort must ignore case just as SameName
  // does. Being stable, it keeps the spelling fontconfig listed first.
  std::stable_sort(families.begin(), families.end(), NameBefore);
  families.erase(std::unique(families.begin(), families.end(), SameName), families.end());
  return families;
}

}  // namespace penmoor
