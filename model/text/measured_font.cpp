/*
 * Measures the fonts of a style table for layout. ForSlot returns the slot's cached font, else
 * shares one from a slot whose style picks the same font, else opens it through OpenFont. Filling
 * a slot also writes the style: its cached metrics come from the full-size font, while widths, ink
 * extents and kerning follow the characters' own size. Forget has to be called when a slot's style
 * changes, or the old font stays in use.
 */
#include "model/text/measured_font.h"

#include <algorithm>
#include <utility>

namespace penmoor {
namespace {

int16_t Saturate16(int32_t v) { return static_cast<int16_t>(std::clamp<int32_t>(v, INT16_MIN, INT16_MAX)); }

// Without any face (no fonts installed) text still lays out: each
// character an em high and half an em wide.
void FillWithoutFace(MeasuredFont& font, int32_t size) {
  // A size of 0 or less becomes 1, which gives an ascent of 1 and widths of 0 (1 / 2).
  size = std::max(size, 1);
  font.inkAscent = size;
  font.inkDescent = 0;
  std::fill(std::begin(font.widths), std::end(font.widths), size / 2);
}

void FillFromFace(MeasuredFont& font, const TextStyle& style) {
  const FontMetrics m = font.face->Metrics();
  font.inkAscent = m.ascent;
  font.inkDescent = m.descent;
  font.face->ByteAdvances(font.widths);
  if (style.kerning != 0 && style.kerningOff == 0) font.pairs = font.face->KerningPairs();
}

std::shared_ptr<const MeasuredFont> OpenFont(TextStyle& style) {
  auto font = std::make_shared<MeasuredFont>();
  std::unique_ptr<FontFace> full = style.CreateFont(style.size);
  FontMetrics m{style.size, 0, style.size / 2, false};
  if (full != nullptr) m = full->Metrics();
  // The cached metrics are the full-size ones: the script shift is
  // computed from them.
  font->ascent = m.ascent;
  font->descent = m.descent;
  style.ascent = Saturate16(m.ascent);
  style.descent = Saturate16(m.descent);
  style.avgCharWidth = Saturate16(m.avgCharWidth);
  style.styleFlags = m.hasOutlines ? style.styleFlags | kStyleTrueType : style.styleFlags & ~kStyleTrueType;

  uint16_t scriptSize = 0;
  if (style.GetScriptMetrics(scriptSize, font->shift)) {
    font->face = style.CreateFont(scriptSize);
  } else {
    scriptSize = static_cast<uint16_t>(std::max<int16_t>(style.size, 0));
    // Without a script size the full-size face already fits, so it is moved, not opened twice.
    font->face = std::move(full);
  }
  if (font->face != nullptr) {
    FillFromFace(*font, style);
  } else {
    FillWithoutFace(*font, scriptSize);
  }
  return font;
}

void CopyCachedMetrics(const TextStyle& from, TextStyle& to) {
  to.ascent = from.ascent;
  to.descent = from.descent;
  to.avgCharWidth = from.avgCharWidth;
  to.styleFlags = (to.styleFlags & ~kStyleTrueType) | (from.styleFlags & kStyleTrueType);
}

}  // namespace

int32_t MeasuredFont::Width(uint16_t code) const {
  if (code < 256) return widths[code];
  // Without a face a double-byte character takes two half-em cells.
  return face != nullptr ? face->Advance(code) : 2 * widths[0];
}

int32_t MeasuredFont::Kerning(uint16_t first, uint16_t second) const {
  const auto it = std::lower_bound(pairs.begin(), pairs.end(), std::pair{first, second},
                                   [](const KerningPair& p, const std::pair<uint16_t, uint16_t>& key) {
                                     return p.first != key.first ? p.first < key.first : p.second < key.second;
                                   });
  // The search lands on the first pair not below the key, which may be another pair: looking for
  // (65, 86) among (65, 84) and (65, 87) finds (65, 87) and gives 0.
  return it != pairs.end() && it->first == first && it->second == second ? it->amount : 0;
}

const MeasuredFont& MeasuredFontCache::ForSlot(std::vector<TextStyle>& styles, int slot) {
  if (bySlot_.size() < styles.size()) bySlot_.resize(styles.size());
  if (bySlot_[slot] != nullptr) return *bySlot_[slot];
  TextStyle& style = styles[slot];
  for (std::size_t i = 0; i < bySlot_.size(); ++i) {
    if (bySlot_[i] == nullptr || static_cast<int>(i) == slot) continue;
    if ((styles[i].CompareMask(style) & kFontChoiceMask) != kFontChoiceMask) continue;
    // Sharing bypasses OpenFont, so the metrics it would have written to the style are copied
    // here.
    CopyCachedMetrics(styles[i], style);
    bySlot_[slot] = bySlot_[i];
    return *bySlot_[slot];
  }
  bySlot_[slot] = OpenFont(style);
  return *bySlot_[slot];
}

void MeasuredFontCache::Forget(int slot) {
  // Drops this slot's share only; other slots keep the font alive. A slot never cached needs
  // nothing.
  if (static_cast<std::size_t>(slot) < bySlot_.size()) bySlot_[slot] = nullptr;
}

}  // namespace penmoor
