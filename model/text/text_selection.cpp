// The selection and the caret.
#include <algorithm>
#include <utility>

#include "model/text/pic_text.h"

namespace penmoor {
namespace {

bool IsDoubleByte(const TextChar& c) { return c.code > 0xFF; }

}  // namespace

// Both ends are clamped to the last paragraph mark, and selEnd is exclusive, so the mark can hold
// the caret but stays unselected: with 10 characters, (12, 3) becomes 3 to 9. The text must hold
// at least one character, or the clamp range is empty. The anchor lands on the lower end and
// desiredX is cleared; callers that want other values set them afterwards.
void CPicText::SetSelection(int32_t a, int32_t b) {
  if (a > b) std::swap(a, b);
  const int32_t last = CharCount() - 1;
  a = std::clamp(a, 0, last);
  b = std::clamp(b, 0, last);
  RecordUndo(false);
  anchor = selStart = a;
  selEnd = b;
  desiredX = kNoDesiredX;
  pendingStyle = -1;
}

void CPicText::GetSelection(int32_t& start, int32_t& end) const {
  start = selStart;
  end = selEnd;
}

void CPicText::ExtendSelection(int32_t index, bool byWord) {
  const int32_t fixed = anchor;
  if (byWord) {
    SelectWord(fixed, index);
  } else {
    SetSelection(fixed, index);
  }
  // SetSelection has moved the anchor to the lower end; putting it back lets a selection grow to
  // the left of it.
  anchor = fixed;
}

bool CPicText::IsWordBreakChar(uint16_t code) {
  switch (code) {
    case kParagraphEnd: case kSpace: case '!': case '(': case ')': case ',':
    case '.': case '?': case '[': case ']': case '{': case '}':
      return true;
    default:
      return false;
  }
}

// A word is a stretch of characters of one width class (single-byte or
// double-byte) without break characters.
void CPicText::SelectWord(int32_t a, int32_t b) {
  if (a > b) std::swap(a, b);
  const int32_t last = CharCount() - 1;
  a = std::clamp(a, 0, last);
  b = std::clamp(b, 0, last);
  // The character at a is not tested for a break, so a caret just behind a word still takes it: in
  // "ab cd", index 2 selects 0 to 2.
  const bool wideA = IsDoubleByte(chars[a]);
  while (a > 0 && IsDoubleByte(chars[a - 1]) == wideA && !IsWordBreakChar(chars[a - 1].code)) --a;
  const bool wideB = IsDoubleByte(chars[b]);
  while (b < last && IsDoubleByte(chars[b]) == wideB && !IsWordBreakChar(chars[b].code)) ++b;
  SetSelection(a, b);
}

void CPicText::MoveCaret(CaretMove move, bool extend) {
  int32_t p = selStart == anchor ? selEnd : selStart;  // the end that moves
  int32_t x = kNoDesiredX;
  int32_t top = 0;
  const int32_t line = FindLineAt(p, top);
  switch (move) {
    case CaretMove::kUp:
    case CaretMove::kDown: {
      x = desiredX == kNoDesiredX ? CaretX(p) : desiredX;
      const int32_t target = line + (move == CaretMove::kUp ? -1 : 1);
      if (line >= 0 && target >= 0 && target < LineCount()) p = CharAtX(target, x);
      break;
    }
    case CaretMove::kLeft:
      --p;
      break;
    case CaretMove::kRight:
      ++p;
      break;
    case CaretMove::kLineStart:
      if (line >= 0) p = lines[line].first;
      break;
    case CaretMove::kLineEnd:
      // The line's last character, not the index after it, which already belongs to the next line.
      if (line >= 0) p = lines[line].first + lines[line].count - 1;
      break;
    case CaretMove::kTextStart:
      p = 0;
      break;
    case CaretMove::kTextEnd:
      p = CharCount() - 1;
      break;
  }
  if (extend) {
    ExtendSelection(p, false);
  } else {
    SetSelection(p, p);
  }
  // Restored after SetSelection cleared it, so that repeated vertical moves keep their column.
  desiredX = x;
}

bool CPicText::IsBlank() const {
  return std::all_of(chars.begin(), chars.end(),
                     [](const TextChar& c) { return c.code == kSpace || c.code == kParagraphEnd; });
}

}  // namespace penmoor
