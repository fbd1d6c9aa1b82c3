// Texts for the text tests: built from a string with one style, with
// the lines read back as strings, and styles named by what differs from
// the default.
#pragma once

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "model/text/pic_text.h"

namespace penmoor {

inline TextStyle StyleWith(const char* face, int16_t size) {
  TextStyle s;
  s.SetDefault();
  s.SetFaceName(face);
  s.size = size;
  return s;
}

// A text holding the bytes (a '\r' is a paragraph mark) in the style,
// the frame width given, laid out.
inline std::unique_ptr<CPicText> MakeText(const std::string& bytes, const TextStyle& style,
                                          int32_t width = 2880) {
  auto text = std::make_unique<CPicText>();
  text->SetWidth(width);
  const int32_t slot = text->FindOrAddStyle(style);
  text->chars.back().style = static_cast<int16_t>(slot);
  text->InsertBytes(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()),
                    slot);
  text->MarkStylesInUse();
  text->EnsureLayout();
  return text;
}

// Each line's characters, a paragraph mark shown as '|'.
inline std::vector<std::string> LineTexts(const CPicText& text) {
  text.EnsureLayout();
  std::vector<std::string> out;
  for (const TextLine& line : text.lines) {
    std::string s;
    for (int32_t k = line.first; k < line.first + line.count; ++k) {
      const uint16_t code = text.chars[k].code;
      s += code == kParagraphEnd ? '|' : static_cast<char>(code);
    }
    out.push_back(s);
  }
  return out;
}

// The characters as text and each character's style compared with the
// first style seen, e.g. "ab|" and {0, 1, 1}: what undo must bring back.
struct TextSnapshot {
  std::string codes;
  std::vector<TextStyle> styles;
  Rect frame;
  int32_t selStart;
  int32_t selEnd;

  static TextSnapshot Of(const CPicText& text) {
    TextSnapshot s;
    for (int32_t i = 0; i < text.CharCount(); ++i) {
      s.codes += static_cast<char>(text.chars[i].code);
      s.styles.push_back(text.StyleOf(i));
    }
    s.frame = text.frame;
    s.selStart = text.selStart;
    s.selEnd = text.selEnd;
    return s;
  }

  bool SameAs(const TextSnapshot& o) const {
    if (codes != o.codes || !(frame == o.frame) || selStart != o.selStart || selEnd != o.selEnd) return false;
    for (size_t i = 0; i < styles.size(); ++i) {
      if (styles[i].CompareMask(o.styles[i]) != kStyleAll) return false;
    }
    return true;
  }
};

}  // namespace penmoor
