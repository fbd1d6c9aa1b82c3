/*
 * Lists each scalable face fontconfig knows as plain data, then lets a caller read one table from
 * each of them. The two steps are separate: the listing opens no font through FreeType, and the
 * table pass works from the stored path and index. That pass uses its own FreeType library rather
 * than the shared face cache, so it needs no face lock.
 */
#include "platform/fonts/installed_styles.h"

#include <fontconfig/fontconfig.h>

#include "platform/fonts/loaded_face.h"

namespace penmoor {
namespace {

// The comparison is strict: regular, 400, is not bold, while medium, 500, is.
constexpr int kBoldAbove = 400;

std::string StringOf(FcPattern* font, const char* object) {
  FcChar8* value = nullptr;
  if (FcPatternGetString(font, object, 0, &value) != FcResultMatch) return {};
  return reinterpret_cast<const char*>(value);
}

}  // namespace

std::vector<InstalledFontStyle> ScalableFontStyles() {
  std::vector<InstalledFontStyle> styles;
  if (FcInit() == FcFalse) return styles;
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcObjectSet* objects =
      FcObjectSetBuild(FC_FAMILY, FC_STYLE, FC_FULLNAME, FC_WEIGHT, FC_SLANT, FC_FILE, FC_INDEX, FC_POSTSCRIPT_NAME,
                       FC_FONTFORMAT, nullptr);
  FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
  FcObjectSetDestroy(objects);
  FcPatternDestroy(pattern);
  if (fonts == nullptr) return styles;
  styles.reserve(fonts->nfont);
  for (int i = 0; i < fonts->nfont; ++i) {
    FcPattern* font = fonts->fonts[i];
    InstalledFontStyle style;
    style.family = StringOf(font, FC_FAMILY);
    style.file = StringOf(font, FC_FILE);
    // Without a file the face could not be opened later, and without a family it could not be
    // named.
    if (style.family.empty() || style.file.empty()) continue;
    style.fullName = StringOf(font, FC_FULLNAME);
    if (style.fullName.empty()) style.fullName = style.family + " " + StringOf(font, FC_STYLE);
    // These defaults stand when the pattern lacks the property, since a failed lookup leaves the
    // variable unchanged.
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    style.index = 0;
    FcPatternGetInteger(font, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(font, FC_SLANT, 0, &slant);
    FcPatternGetInteger(font, FC_INDEX, 0, &style.index);
    // Fontconfig weights use their own scale, where regular is 80, so they are converted before
    // the comparison.
    style.bold = FcWeightToOpenType(weight) > kBoldAbove;
    style.postScriptName = StringOf(font, FC_POSTSCRIPT_NAME);
    const std::string format = StringOf(font, FC_FONTFORMAT);
    style.hasTables = format == "TrueType" || format == "CFF";
    style.italic = slant != FC_SLANT_ROMAN;
    styles.push_back(std::move(style));
  }
  FcFontSetDestroy(fonts);
  return styles;
}

void ForEachStyleTable(const std::vector<InstalledFontStyle>& styles, uint32_t tag,
                       const std::function<void(const InstalledFontStyle&, const std::vector<uint8_t>&)>& visit) {
  FT_Library library = nullptr;
  const bool ready = FT_Init_FreeType(&library) == 0;
  for (const InstalledFontStyle& style : styles) {
    std::vector<uint8_t> table;
    FT_Face face = nullptr;
    if (ready && style.hasTables && FT_New_Face(library, style.file.c_str(), style.index, &face) == 0) {
      table = LoadSfntTable(face, tag);
      // The bytes are already copied, so the face is closed before the visit and at most one is
      // open at a time.
      FT_Done_Face(face);
    }
    // Runs even when FreeType or the face failed to open, so the visitor sees every style in
    // order, with an empty table.
    visit(style, table);
  }
  if (ready) FT_Done_FreeType(library);
}

}  // namespace penmoor
