// Finding and opening faces: fontconfig chooses the file, FreeType opens
// it, and both caches keep what was found for the life of the program.
#include "platform/fonts/loaded_face.h"

#include <fontconfig/fontconfig.h>

#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <tuple>

namespace penmoor {
namespace {

// The OS/2 table's version field reads 0xFFFF when the font has none.
constexpr FT_UShort kNoOs2Table = 0xFFFF;

// Symbol fonts place their characters at U+F000 plus the byte.
constexpr char32_t kSymbolFontBase = 0xF000;

// The generic family fontconfig falls back on for a name it does not
// know, from the family nibble of the pitch-and-family byte.
const char* GenericFamily(uint8_t pitchAndFamily) {
  constexpr uint8_t kFixedPitch = 2;
  if ((pitchAndFamily & 0x3) == kFixedPitch) return "monospace";
  switch (pitchAndFamily >> 4) {
    case 1: return "serif";
    case 3: return "monospace";
    case 4: return "cursive";
    case 5: return "fantasy";
    default: return "sans-serif";
  }
}

// The language whose fonts cover a character set, for fontconfig.
const char* CharSetLanguage(uint8_t charSet) {
  switch (charSet) {
    case kShiftJisCharSet: return "ja";
    case kHangulCharSet:
    case kJohabCharSet: return "ko";
    case kGb2312CharSet: return "zh-cn";
    case kChineseBig5CharSet: return "zh-tw";
    case kGreekCharSet: return "el";
    case kTurkishCharSet: return "tr";
    case kVietnameseCharSet: return "vi";
    case kHebrewCharSet: return "he";
    case kArabicCharSet: return "ar";
    case kRussianCharSet: return "ru";
    case kThaiCharSet: return "th";
    default: return nullptr;
  }
}

struct FileKey {
  std::string path;
  int index;
  friend bool operator<(const FileKey& a, const FileKey& b) {
    return std::tie(a.path, a.index) < std::tie(b.path, b.index);
  }
};

struct MatchKey {
  std::string faceName;
  bool bold;
  bool italic;
  uint8_t charSet;
  uint8_t pitchAndFamily;
  friend bool operator<(const MatchKey& a, const MatchKey& b) {
    return std::tie(a.faceName, a.bold, a.italic, a.charSet, a.pitchAndFamily) <
           std::tie(b.faceName, b.bold, b.italic, b.charSet, b.pitchAndFamily);
  }
};

class FaceCache {
 public:
  // Never destroyed: faces handed out may outlive any static order of
  // destruction, and FreeType must outlive its faces.
  static FaceCache& Instance() {
    static FaceCache* cache = new FaceCache;
    return *cache;
  }

  std::shared_ptr<LoadedFace> Find(const FontRequest& request) {
    const MatchKey key{request.faceName, request.bold, request.italic, request.charSet,
                       request.pitchAndFamily};
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = byRequest_.find(key);
    if (found != byRequest_.end()) return found->second;
    std::shared_ptr<LoadedFace> face;
    FileKey file;
    if (Match(key, file)) face = Open(file);
    byRequest_.emplace(key, face);
    return face;
  }

 private:
  FaceCache() {
    FT_Init_FreeType(&library_);
    config_ = FcInitLoadConfigAndFonts();
  }

  bool Match(const MatchKey& key, FileKey& file) {
    if (config_ == nullptr) return false;
    FcPattern* pattern = FcPatternCreate();
    if (!key.faceName.empty()) {
      FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(key.faceName.c_str()));
    }
    FcPatternAddString(pattern, FC_FAMILY,
                       reinterpret_cast<const FcChar8*>(GenericFamily(key.pitchAndFamily)));
    FcPatternAddInteger(pattern, FC_WEIGHT, key.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, key.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    if (const char* language = CharSetLanguage(key.charSet)) {
      FcPatternAddString(pattern, FC_LANG, reinterpret_cast<const FcChar8*>(language));
    }
    FcConfigSubstitute(config_, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result;
    FcPattern* match = FcFontMatch(config_, pattern, &result);
    FcPatternDestroy(pattern);
    if (match == nullptr) return false;
    FcChar8* path = nullptr;
    int index = 0;
    const bool found = FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch;
    if (found) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      file = {reinterpret_cast<const char*>(path), index};
    }
    FcPatternDestroy(match);
    return found;
  }

  std::shared_ptr<LoadedFace> Open(const FileKey& file) {
    auto found = byFile_.find(file);
    if (found != byFile_.end()) return found->second;
    auto loaded = std::make_shared<LoadedFace>();
    if (library_ == nullptr ||
        FT_New_Face(library_, file.path.c_str(), file.index, &loaded->face) != 0) {
      loaded.reset();
    } else {
      ReadFaceTables(*loaded);
    }
    byFile_.emplace(file, loaded);
    return loaded;
  }

  static void ReadFaceTables(LoadedFace& loaded) {
    FT_Face face = loaded.face;
    loaded.scalable = FT_IS_SCALABLE(face);
    loaded.unitsPerEm = face->units_per_EM > 0 ? face->units_per_EM : 2048;
    const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
    if (os2 != nullptr && os2->version != kNoOs2Table) {
      loaded.winAscent = os2->usWinAscent;
      loaded.winDescent = os2->usWinDescent;
      loaded.avgCharWidth = os2->xAvgCharWidth;
    } else {
      // Without the table: the face's own ascender and descender, and the
      // width of "x" as the average.
      loaded.winAscent = face->ascender;
      loaded.winDescent = -face->descender;
      FT_Fixed advance = 0;
      FT_Get_Advance(face, FT_Get_Char_Index(face, 'x'), FT_LOAD_NO_SCALE, &advance);
      loaded.avgCharWidth = static_cast<int32_t>(advance);
    }
    for (int i = 0; i < face->num_charmaps; ++i) {
      FT_CharMap map = face->charmaps[i];
      if (map->encoding == FT_ENCODING_UNICODE && loaded.unicodeMap == nullptr) loaded.unicodeMap = map;
      if (map->encoding == FT_ENCODING_MS_SYMBOL) loaded.symbolMap = map;
    }
  }

  FT_Library library_ = nullptr;
  FcConfig* config_ = nullptr;
  std::mutex mutex_;
  std::map<MatchKey, std::shared_ptr<LoadedFace>> byRequest_;
  std::map<FileKey, std::shared_ptr<LoadedFace>> byFile_;
};

FT_UInt LookUp(FT_Face face, FT_CharMap map, char32_t character) {
  if (map == nullptr || character == 0) return 0;
  if (face->charmap != map) FT_Set_Charmap(face, map);
  return FT_Get_Char_Index(face, character);
}

}  // namespace

LoadedFace::~LoadedFace() {
  if (face != nullptr) FT_Done_Face(face);
}

FT_UInt LoadedFace::GlyphOf(uint8_t charSet, uint16_t code) {
  // A symbol font is addressed by byte, whatever set the text is in.
  if (symbolMap != nullptr && code < 256) {
    if (FT_UInt glyph = LookUp(face, symbolMap, kSymbolFontBase + code)) return glyph;
    if (FT_UInt glyph = LookUp(face, symbolMap, code)) return glyph;
  }
  return LookUp(face, unicodeMap, CodeToUnicode(charSet, code));
}

std::shared_ptr<LoadedFace> FindLoadedFace(const FontRequest& request) {
  return FaceCache::Instance().Find(request);
}

}  // namespace penmoor

// fontconfig 2.14 loses a few hundred bytes while it parses its
// configuration files, once per process, and so does libdbus when Qt's X11
// platform connects to the session bus. Sanitizer builds would fail every
// program that opens a font or a window, so the leak checker is told to
// ignore allocations made inside those libraries (every program with text
// links this file); other builds never call this.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libdbus-1.so\n";
}
