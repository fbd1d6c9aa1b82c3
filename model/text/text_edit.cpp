// Inserting and deleting characters, and reading the text out.
#include <algorithm>
#include <cstring>
#include <new>

#include "model/text/pic_text.h"

namespace penmoor {
namespace {

// Bytes are decoded into codes and inserted this many at a time.
constexpr int32_t kInsertChunk = 511;

// Where an index ends up when [first, end) is deleted: ranges after the
// deletion shift back, ranges inside it collapse to its start.
int32_t IndexAfterDelete(int32_t index, int32_t first, int32_t end) {
  // With [3, 6) deleted, index 2 stays, 4 becomes 3 and 8 becomes 5.
  if (index <= first) return index;
  return index >= end ? index - (end - first) : first;
}

}  // namespace

void CPicText::PrepareEdit(int32_t first, int32_t end, int32_t count) {
  RecordTextChange(first, end, count);
  MarkChanged(MarkKind::kAboutToChange);
}

// Inserts at selStart without deleting a selection; the caret ends after the new characters, which
// lets InsertBytes chain its chunks.
bool CPicText::InsertChars(const uint16_t* codes, int32_t n, int32_t style) {
  if (n <= 0) return true;
  const int32_t at = selStart;
  PrepareEdit(at, at, n);
  if (!InsertCharsAt(at, codes, n, style)) {
    // The change was recorded as n new characters; without this, undo would delete n characters
    // that never came in.
    ForgetInsertion(n);
    return false;
  }
  SetSelection(at + n, at + n);
  // The last paragraph mark follows the typed style.
  if (at + n == CharCount() - 1) {
    chars.back().style = static_cast<int16_t>(style);
    // The mark has no width, but its style counts in the line's ascent, descent and spacing, so it
    // is laid out again too.
    ExtendDirtyRange(at, CharCount());
  }
  return true;
}

bool CPicText::InsertCharsAt(int32_t at, const uint16_t* codes, int32_t n, int32_t style) {
  const int32_t count = CharCount();
  if (count + n > kMaxTextChars) return false;
  try {
    // Memory is asked for before characters or lines are touched, so running out leaves the text
    // as it was.
    chars.reserve(static_cast<std::size_t>(count + n));
  } catch (const std::bad_alloc&) {
    return false;
  }
  const int32_t line = LineHolding(at);
  // The old ink is added while the indexes still match the laid-out lines.
  if (line >= 0) InvalidateRange(lines[line].first, lines[line].first + lines[line].count);
  chars.insert(static_cast<std::size_t>(at), static_cast<std::size_t>(n), TextChar{});
  for (int32_t i = 0; i < n; ++i) {
    chars[at + i].code = codes[i];
    chars[at + i].style = static_cast<int16_t>(style);
  }
  // Moves the older dirty range to the new indexes first; called after ExtendDirtyRange, it would
  // stretch the range just added by another n.
  ShiftRangesForInsert(at, n);
  ExtendDirtyRange(at, at + n);
  return true;
}

// A range starting after the insertion point shifts; one holding it grows.
void CPicText::ShiftRangesForInsert(int32_t at, int32_t n) {
  for (TextLine& line : lines) {
    // Inserting 2 at 5 leaves a line [0, 5) alone and grows [5, 9) to [5, 11).
    if (line.first > at) {
      line.first += n;
    } else if (at < line.first + line.count) {
      line.count += n;
    }
  }
  if (dirtyFirst < 0) return;
  if (dirtyFirst > at) {
    dirtyFirst += n;
    dirtyEnd += n;
  } else if (at < dirtyEnd) {
    dirtyEnd += n;
  }
}

void CPicText::ShiftRangesForDelete(int32_t first, int32_t end) {
  for (TextLine& line : lines) {
    // Worked out while line.first is still the old index. A line wholly inside the deletion stays
    // in the list with count 0.
    const int32_t lineEnd = IndexAfterDelete(line.first + line.count, first, end);
    line.first = IndexAfterDelete(line.first, first, end);
    line.count = lineEnd - line.first;
  }
  if (dirtyFirst < 0) return;
  dirtyFirst = IndexAfterDelete(dirtyFirst, first, end);
  dirtyEnd = IndexAfterDelete(dirtyEnd, first, end);
}

bool CPicText::InsertBytes(const uint8_t* bytes, int32_t length, int32_t style) {
  uint16_t codes[kInsertChunk];
  bool all = true;
  for (int32_t i = 0; i < length;) {
    int32_t n = 0;
    while (i < length && n < kInsertChunk) {
      const uint8_t b = bytes[i++];
      // If 0x82 is a lead byte, 0x82 0xA0 becomes 0x82A0; a lead byte that ends the input stands
      // alone. The chunk limit counts codes, so no pair is split between chunks.
      if (styles[style].IsLeadByte(b) && i < length) {
        codes[n++] = static_cast<uint16_t>(b << 8 | bytes[i++]);
      } else {
        codes[n++] = b;
      }
    }
    all = InsertChars(codes, n, style) && all;
  }
  return all;
}

void CPicText::InsertString(const char* text) {
  TextStyle style;
  GetCurrentStyle(style, true);
  const int32_t slot = FindOrAddStyle(style);
  InsertBytes(reinterpret_cast<const uint8_t*>(text), static_cast<int32_t>(std::strlen(text)), slot);
}

void CPicText::SetText(const char* text) {
  MarkChanged(MarkKind::kAboutToChange);
  SetSelection(0, kMaxTextChars + 1);
  DeleteSelection();
  InsertString(text);
}

void CPicText::DeleteSelection() {
  if (selStart == selEnd) return;
  PrepareEdit(selStart, selEnd, 0);
  InvalidateRange(selStart, selEnd);
  // Typing goes on in the style of what was deleted.
  pendingStyle = chars[selStart].style;
  chars.erase(static_cast<std::size_t>(selStart), static_cast<std::size_t>(selEnd));
  ShiftRangesForDelete(selStart, selEnd);
  // An empty range is enough: MeasureChars starts one character before dirtyFirst, so the
  // character left of the gap gets its kerning with the new neighbour.
  ExtendDirtyRange(selStart, selStart);
  selEnd = anchor = selStart;
}

void CPicText::GetText(std::string& out, bool selectionOnly) const {
  const int32_t first = selectionOnly ? selStart : 0;
  const int32_t end = selectionOnly ? selEnd : CharCount() - 1;
  out.clear();
  for (int32_t i = first; i < end; ++i) {
    const uint16_t code = chars[i].code;
    // Writes the high byte first, the order in which InsertBytes joins a pair.
    if (code > 0xFF) out.push_back(static_cast<char>(code >> 8));
    out.push_back(static_cast<char>(code & 0xFF));
  }
}

int32_t CPicText::ParagraphStart(int32_t index) const {
  while (index > 0 && chars[index - 1].code != kParagraphEnd) --index;
  // A paragraph mark belongs to the paragraph it ends: with marks at 2 and 5, index 2 gives 0 and
  // index 3 gives 3.
  return index;
}

int32_t CPicText::ParagraphEnd(int32_t index) const {
  const int32_t last = CharCount() - 1;
  while (index < last && chars[index].code != kParagraphEnd) ++index;
  // The end lies past the mark, so with marks at 2 and 5, index 0 gives 3 and index 4 gives 6.
  return index + 1;
}

}  // namespace penmoor
