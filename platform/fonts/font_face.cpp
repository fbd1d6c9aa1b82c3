// FontFace: measuring. Everything is read in font units and scaled here,
// so values are exact at any height and do not depend on hinting.
#include "platform/fonts/font_face.h"

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <map>
#include <tuple>

#include "platform/fonts/font_scale.h"
#include "platform/fonts/kern_table.h"
#include "platform/fonts/loaded_face.h"

namespace penmoor {
namespace {

// Trail bytes of the double-byte code pages lie in 0x40..0xFE.
constexpr int kFirstTrailByte = 0x40;
constexpr int kLastTrailByte = 0xFE;

// Every code the character set can hold, for mapping glyphs back to codes.
std::vector<uint16_t> CharSetCodes(uint8_t charSet) {
  std::vector<uint16_t> codes;
  for (int b = 0; b < 256; ++b) {
    // A lead byte on its own is no character, so it contributes its 191 possible two-byte codes
    // (0x40 to 0xFE) instead. Trail bytes the set leaves unassigned are listed too and drop out
    // later, when they map to no glyph.
    if (!IsLeadByte(charSet, static_cast<uint8_t>(b))) {
      codes.push_back(static_cast<uint16_t>(b));
      continue;
    }
    for (int trail = kFirstTrailByte; trail <= kLastTrailByte; ++trail) {
      codes.push_back(static_cast<uint16_t>(b << 8 | trail));
    }
  }
  return codes;
}

// The face's kern table pairs translated into codes of one character set,
// in font units. Called with the face's lock held.
std::vector<UnitKerningPair> BuildKerningPairs(LoadedFace& loaded, uint8_t charSet) {
  // TableData would take the face's lock, which the caller already holds, and the mutex is not
  // recursive; hence the direct read.
  const std::vector<uint8_t> table = LoadSfntTable(loaded.face, FontTag("kern"));
  const std::vector<GlyphKerning> glyphPairs = ReadKernTable(table.data(), table.size());
  if (glyphPairs.empty()) return {};
  // Several codes can share one glyph, as space and no-break space do in many fonts, so each glyph
  // keeps a list of codes.
  std::multimap<FT_UInt, uint16_t> codesOfGlyph;
  for (uint16_t code : CharSetCodes(charSet)) {
    // Glyph 0 is the missing-character glyph. Leaving it out keeps codes the face lacks from
    // picking up its kerning.
    if (FT_UInt glyph = loaded.GlyphOf(charSet, code)) codesOfGlyph.emplace(glyph, code);
  }
  std::vector<UnitKerningPair> pairs;
  for (const GlyphKerning& g : glyphPairs) {
    const auto lefts = codesOfGlyph.equal_range(g.left);
    const auto rights = codesOfGlyph.equal_range(g.right);
    // Each left code is paired with each right code: a glyph pair reached by two left codes and
    // three right codes gives six entries with the same amount.
    for (auto l = lefts.first; l != lefts.second; ++l) {
      for (auto r = rights.first; r != rights.second; ++r) {
        pairs.push_back({l->second, r->second, g.amount});
      }
    }
  }
  // The pairs arrive in glyph order, but the binary search in Kerning needs them in code order.
  // Scaling later drops entries without reordering them.
  std::sort(pairs.begin(), pairs.end(), [](const UnitKerningPair& a, const UnitKerningPair& b) {
    return std::tie(a.first, a.second) < std::tie(b.first, b.second);
  });
  return pairs;
}

FontScale ScaleOf(const FontRequest& request, const LoadedFace& loaded) {
  return FontScale::For(request.height, request.width, loaded.unitsPerEm, loaded.avgCharWidth);
}

}  // namespace

std::unique_ptr<FontFace> FontFace::Open(const FontRequest& request) {
  if (request.height < 1) return nullptr;
  // Size is not part of the cache key, so FontFace objects of different heights can share this
  // LoadedFace and its lock.
  std::shared_ptr<LoadedFace> face = FindLoadedFace(request);
  if (!face) return nullptr;
  // The constructor is private, which rules out std::make_unique.
  return std::unique_ptr<FontFace>(new FontFace(request, std::move(face)));
}

FontFace::FontFace(const FontRequest& request, std::shared_ptr<LoadedFace> face)
    : request_(request), face_(std::move(face)) {}

FontFace::~FontFace() = default;

std::string FontFace::FamilyName() const {
  // FreeType may leave the name null, and a std::string must not be built from a null pointer.
  const char* name = face_->face->family_name;
  return name != nullptr ? name : "";
}

std::string FontFace::StyleName() const {
  const char* name = face_->face->style_name;
  return name != nullptr ? name : "";
}

// No lock is taken, because these fields are filled before the face is handed out and stay fixed.
// When a width is requested and the face's average is positive, the average scales to exactly that
// width.
FontMetrics FontFace::Metrics() const {
  const FontScale scale = ScaleOf(request_, *face_);
  return {scale.Y(face_->winAscent), scale.Y(face_->winDescent), scale.X(face_->avgCharWidth),
          face_->scalable};
}

int32_t FontFace::Advance(uint16_t code) const {
  // GlyphOf may switch the current charmap of the shared FT_Face, so lookup and measurement stay
  // under one lock.
  std::lock_guard<std::mutex> lock(face_->lock);
  FT_Fixed advance = 0;
  FT_Get_Advance(face_->face, face_->GlyphOf(request_.charSet, code), FT_LOAD_NO_SCALE, &advance);
  // With no width requested, an advance of 1139 units in a 2048-unit em at height 240 is 133.48,
  // giving 133. If FreeType fails, the advance is still 0.
  return ScaleOf(request_, *face_).X(advance);
}

void FontFace::ByteAdvances(int32_t (&out)[256]) const {
  // Advance locks the face on each call, so this loop must not hold the lock itself.
  for (int code = 0; code < 256; ++code) {
    out[code] = IsLeadByte(request_.charSet, static_cast<uint8_t>(code))
                    ? Advance(0)
                    : Advance(static_cast<uint16_t>(code));
  }
}

const std::vector<KerningPair>& FontFace::KerningPairs() const {
  // An empty list also counts as read, so a face without kerning is looked up once per FontFace.
  if (kerningPairs_) return *kerningPairs_;
  kerningPairs_ = std::make_unique<std::vector<KerningPair>>();
  std::lock_guard<std::mutex> lock(face_->lock);
  // Unscaled pairs are kept per character set on the shared face, so other sizes reuse them and
  // only the scaling below is repeated.
  auto cached = face_->kerningByCharSet.find(request_.charSet);
  if (cached == face_->kerningByCharSet.end()) {
    cached = face_->kerningByCharSet
                 .emplace(request_.charSet, BuildKerningPairs(*face_, request_.charSet))
                 .first;
  }
  // At height 240 over a 2048-unit em, an amount of -152 becomes -18, while -4 (about -0.47)
  // rounds to 0 and is left out.
  const FontScale scale = ScaleOf(request_, *face_);
  for (const UnitKerningPair& pair : cached->second) {
    // A pair too small to matter at this size is no pair.
    if (const int32_t amount = scale.X(pair.amount)) {
      kerningPairs_->push_back({pair.first, pair.second, amount});
    }
  }
  return *kerningPairs_;
}

int32_t FontFace::Kerning(uint16_t first, uint16_t second) const {
  const std::vector<KerningPair>& pairs = KerningPairs();
  const auto found = std::lower_bound(
      pairs.begin(), pairs.end(), std::make_pair(first, second),
      [](const KerningPair& p, const std::pair<uint16_t, uint16_t>& key) {
        return std::tie(p.first, p.second) < std::tie(key.first, key.second);
      });
  // The search yields the first pair not below the key, which may be a different pair or the end,
  // so both codes are checked.
  return found != pairs.end() && found->first == first && found->second == second ? found->amount
                                                                                   : 0;
}

// Takes no lock: a caller passing a face that others share must hold that face's lock.
std::vector<uint8_t> LoadSfntTable(FT_Face face, uint32_t tag) {
  FT_ULong length = 0;
  // A null buffer with length 0 asks FreeType only for the table's size; the second call reads the
  // bytes.
  if (FT_Load_Sfnt_Table(face, tag, 0, nullptr, &length) != 0 || length == 0) return {};
  std::vector<uint8_t> bytes(length);
  if (FT_Load_Sfnt_Table(face, tag, 0, bytes.data(), &length) != 0) return {};
  return bytes;
}

std::vector<uint8_t> FontFace::TableData(uint32_t tag) const {
  std::lock_guard<std::mutex> lock(face_->lock);
  return LoadSfntTable(face_->face, tag);
}

std::vector<uint8_t> FontFace::NameTable() const { return TableData(FontTag("name")); }

}  // namespace penmoor
