// Laying out a text: measuring the dirty characters, fitting an auto
// width frame, breaking lines and placing each line by its alignment.
#include <algorithm>

#include "model/geometry/fixed.h"
#include "model/text/pic_text.h"
#include "model/text/placed_chars.h"

namespace penmoor {
namespace {

// A line keeps at least this much room between its edges.
constexpr int32_t kMinLineRoom = 20;
// Auto width leaves room for the caret after the widest line.
constexpr int32_t kAutoWidthSlack = 4;
// Below any real line spacing: the largest of a line's styles wins.
constexpr int32_t kLowestLineSpacing = -16000;

bool IsLineBreakAfter(uint16_t code) {
  switch (code) {
    case kParagraphEnd: case kSpace: case '!': case ')': case '+': case ',':
    case '-': case '.': case '=': case '?': case ']': case '}':
      return true;
    default:
      return false;
  }
}

bool EndsParagraph(const GapBuffer<TextChar>& chars, int32_t end) {
  return chars[end - 1].code == kParagraphEnd;
}

}  // namespace

void CPicText::Layout() {
  MeasureChars();
  if (autoWidth) FitAutoWidth();
  LayoutLines();
  if (dirtyFirst >= 0) AddRangeInkToDirty(dirtyFirst, std::min(dirtyEnd, CharCount()));
  dirtyFirst = dirtyEnd = -1;
  layoutPending = false;
}

// From the character before the dirty range: its kerning with the next
// character may have changed.
void CPicText::MeasureChars() {
  if (dirtyFirst < 0) return;
  const int32_t n = CharCount();
  const int32_t end = std::min(dirtyEnd, n);
  int32_t slot = -1;
  const MeasuredFont* font = nullptr;
  for (int32_t i = std::max(dirtyFirst - 1, 0); i < end; ++i) {
    TextChar& c = chars[i];
    if (c.style != slot) {
      slot = c.style;
      font = &fonts_.ForSlot(styles, slot);
    }
    c.inkLeft = c.inkRight = c.inkTop = c.inkBottom = 0;
    if (c.code == kParagraphEnd) {
      c.advance = 0;
      continue;
    }
    c.advance = font->Width(c.code) + styles[slot].letterSpacing;
    if (c.code == kSpace) {
      c.inkTop = c.inkBottom = font->shift;
    } else {
      c.inkRight = c.advance;
      c.inkTop = font->shift - font->inkAscent;
      c.inkBottom = font->shift + font->inkDescent;
    }
    if (font->pairs.empty() || i + 1 >= n) continue;
    const TextChar& next = chars[i + 1];
    if (next.style == slot ||
        (styles[slot].CompareMask(styles[next.style]) & kKerningMatchMask) == kKerningMatchMask) {
      c.advance += font->Kerning(c.code, next.code);
    }
  }
}

void CPicText::FitAutoWidth() {
  const int32_t n = CharCount();
  int64_t width = kMinFrameWidth;
  for (int32_t p = 0; p < n;) {
    const TextStyle& s = StyleOf(p);
    int64_t sum = 0;
    int64_t visible = 0;  // trailing spaces do not count
    for (; p < n; ++p) {
      const TextChar& c = chars[p];
      if (c.code == kParagraphEnd) {
        ++p;
        break;
      }
      sum += c.advance;
      if (c.code != kSpace) visible = sum;
    }
    visible += std::max(s.firstIndent + s.leftIndent, 0) + s.rightIndent;
    width = std::max(width, visible);
  }
  const int32_t w = static_cast<int32_t>(std::min<int64_t>(width + kAutoWidthSlack, kMaxFrameWidth));

  const Rect old = frame;
  switch (StyleOf(0).alignment) {
    case kAlignRight:
      frame.xmin = frame.xmax - w;
      break;
    case kAlignCentre: {
      const int32_t centre = static_cast<int32_t>((int64_t{frame.xmin} + frame.xmax) / 2);
      frame.xmin = centre - w / 2;
      frame.xmax = centre + w / 2;
      break;
    }
    default:
      frame.xmax = frame.xmin + w;
      break;
  }
  if (frame.xmin != old.xmin) AddDirtyStrip(old.xmin, frame.xmin, frame.ymin, frame.ymax);
  if (frame.xmax != old.xmax) AddDirtyStrip(old.xmax, frame.xmax, frame.ymin, frame.ymax);
}

// Lines before the dirty characters keep their breaks, except the one
// just before: a shorter first word below may now fit on it.
int32_t CPicText::FirstLineToBreak() const {
  if (dirtyFirst < 0 || lines.empty() || laidFrame.xmin != frame.xmin || laidFrame.xmax != frame.xmax ||
      laidFrame.ymin != frame.ymin) {
    return -1;
  }
  return std::max(LineHolding(std::max(dirtyFirst - 1, 0)) - 1, 0);
}

// Breaks lines from the first that may have changed until a paragraph
// that starts past the dirty characters where the last layout had one
// (the edits keep the old lines' ranges in step): from there on the old
// lines hold, at most moved up or down, so a keystroke costs its
// paragraph, not the text.
void CPicText::LayoutLines() {
  const int32_t n = CharCount();
  const int32_t old = LineCount();
  const int32_t restart = FirstLineToBreak();
  const bool incremental = restart >= 0;
  const int32_t first = std::max(restart, 0);
  int32_t start = first > 0 ? lines[first].first : 0;
  int32_t y = first > 0 ? LineTop(first) : frame.ymin;
  int32_t paragraphStart = start;
  while (paragraphStart > 0 && chars[paragraphStart - 1].code != kParagraphEnd) --paragraphStart;
  const TextStyle* paragraph = &StyleOf(paragraphStart);

  std::vector<TextLine> fresh;
  int32_t tail = old;  // the first old line kept after the fresh ones
  int32_t probe = first;
  // The lines laid out again extend the dirty range as they go; where the
  // old lines hold again depends only on the characters edited.
  const int32_t editedEnd = dirtyEnd;
  while (start < n && first + static_cast<int32_t>(fresh.size()) < kMaxTextLines) {
    if (incremental && start > editedEnd && EndsParagraph(chars, start)) {
      while (probe < old && lines[probe].first < start) ++probe;
      if (probe < old && lines[probe].first == start) {
        tail = probe;
        break;
      }
    }
    const LineBreak room = BreakLine(start, *paragraph);
    const int32_t index = first + static_cast<int32_t>(fresh.size());
    fresh.push_back(index < old ? lines[index] : TextLine{});
    LayoutLine(fresh.back(), start, room, y, index < old, *paragraph);
    const TextLine& line = fresh.back();
    y += line.ascent + line.descent + line.spacing;
    start += room.count;
    if (start < n && EndsParagraph(chars, start)) paragraph = &StyleOf(start);
  }
  int32_t bottom = y;
  if (tail < old && y != LineTop(tail)) {
    const int32_t dy = y - LineTop(tail);
    Rect moved;
    Rect::SetEmpty(moved);
    for (int32_t k = tail; k < old; ++k) {
      TextLine& line = lines[k];
      Rect::Union(moved, line.ink, moved);
      line.baseline += dy;
      Rect::Offset(0, dy, line.ink);
      Rect::Union(moved, line.ink, moved);
    }
    AddDirty(moved);
  }
  if (tail < old) bottom = lines[old - 1].baseline + lines[old - 1].descent + lines[old - 1].spacing;
  lines.erase(lines.begin() + first, lines.begin() + tail);
  lines.insert(lines.begin() + first, fresh.begin(), fresh.end());
  if (LineCount() > kMaxTextLines) lines.resize(kMaxTextLines);

  Rect::SetEmpty(inkBounds);
  for (const TextLine& line : lines) Rect::Union(inkBounds, line.ink, inkBounds);
  if (bottom != frame.ymax) {
    AddDirtyStrip(frame.xmin, frame.xmax, std::min(bottom, frame.ymax), std::max(bottom, frame.ymax));
    frame.ymax = bottom;
  }
  box = frame;
  Rect::Inset(-kTextBoxMargin, box);
  Rect::Union(inkBounds, box, inkBounds);
  laidFrame = frame;
}

// A line ends after a paragraph mark, or where a character that is not a
// space overflows: after the last break opportunity, else before that
// character, else after it (a line holds at least one character).
// Spaces never overflow; they hang beyond the right edge.
CPicText::LineBreak CPicText::BreakLine(int32_t start, const TextStyle& paragraph) const {
  const bool firstLine = start == 0 || chars[start - 1].code == kParagraphEnd;
  const int32_t indent = std::max(paragraph.leftIndent + (firstLine ? paragraph.firstIndent : 0), 0);
  LineBreak room{0, frame.xmin + indent, frame.xmax - paragraph.rightIndent};
  room.left = std::min(room.left, frame.xmax - kMinLineRoom);
  if (room.right < room.left + kMinLineRoom) room.right = room.left + kMinLineRoom;

  const int32_t n = CharCount();
  int64_t avail = int64_t{room.right} - room.left;
  int32_t lastBreak = start;  // none yet
  int32_t i = start;
  while (i < n) {
    const TextChar& c = chars[i++];
    if (c.code == kParagraphEnd) break;
    avail -= c.advance;
    if (c.code != kSpace && avail < 0) {
      const int32_t overflow = i - 1;
      if (lastBreak > start) {
        i = lastBreak;
      } else if (overflow > start) {
        i = overflow;
      } else {
        // The spaces and the paragraph mark after a lone overflowing
        // character take no room: they stay with it rather than make a
        // line of their own.
        while (i < n && chars[i].code == kSpace) ++i;
        if (i < n && chars[i].code == kParagraphEnd) ++i;
      }
      break;
    }
    if (IsLineBreakAfter(c.code)) lastBreak = i;
  }
  room.count = i - start;
  return room;
}

void CPicText::LayoutLine(TextLine& line, int32_t start, const LineBreak& room, int32_t top, bool reused,
                          const TextStyle& paragraph) {
  const int32_t end = start + room.count;
  uint8_t alignment = paragraph.alignment;
  if (alignment == kAlignJustify && EndsParagraph(chars, end)) alignment = kAlignLeft;

  if (reused) {
    const int32_t oldEnd = line.first + line.count;
    if (line.first != start || oldEnd != end || line.alignment != alignment) {
      InvalidateRange(std::min(start, line.first), std::max(end, oldEnd));
    } else if (line.left == room.left && line.right == room.right &&
               line.baseline == top + line.ascent &&
               !(dirtyFirst >= 0 && dirtyFirst - 1 < end && start < dirtyEnd)) {
      return;
    }
  }

  int32_t ascent = 0;
  int32_t descent = 0;
  int32_t spacing = kLowestLineSpacing;
  for (int32_t k = start; k < end; ++k) {
    const MeasuredFont& font = fonts_.ForSlot(styles, chars[k].style);
    ascent = std::max(ascent, font.ascent);
    descent = std::max(descent, font.descent);
    spacing = std::max<int32_t>(spacing, StyleOf(k).lineSpacing);
  }
  // A line never advances by less than half its ascent.
  if (ascent + descent + spacing < ascent / 2) spacing = ascent / 2 - descent - ascent;

  const TextLine before = line;
  line.first = start;
  line.count = room.count;
  line.ascent = ascent;
  line.descent = descent;
  line.spacing = spacing;
  line.baseline = top + ascent;
  line.left = room.left;
  line.right = room.right;
  line.alignment = alignment;
  PlaceLine(line, room, alignment);
  if (!reused || before.ascent != ascent || before.descent != descent || before.spacing != spacing ||
      before.baseline != line.baseline || before.x != line.x) {
    InvalidateRange(start, end);
  }
}

// Sets the laid-out advances, the pen position and the ink of a line
// whose range and metrics are set.
void CPicText::PlaceLine(TextLine& line, const LineBreak& room, uint8_t alignment) {
  const int32_t start = line.first;
  const int32_t end = start + line.count;
  int32_t visibleEnd = end;
  while (visibleEnd > start && !HasInk(chars[visibleEnd - 1])) --visibleEnd;

  int64_t sum = 0;
  int32_t spaces = 0;
  int32_t others = 0;
  for (int32_t k = start; k < visibleEnd; ++k) {
    TextChar& c = chars[k];
    c.laidAdvance = c.advance;
    sum += c.advance;
    if (c.advance <= 0) continue;
    if (c.code == kSpace) {
      ++spaces;
    } else {
      ++others;
    }
  }

  const int64_t slack = int64_t{room.right} - room.left - sum;
  int64_t x = room.left;
  if (alignment == kAlignRight) x += slack;
  if (alignment == kAlignCentre) x += slack / 2;
  if (alignment == kAlignJustify && (spaces > 0 || others > 1)) {
    // Spread over the spaces; a line without spaces spreads between its
    // letters, the last letter staying at the right edge.
    const bool bySpaces = spaces > 0;
    const int32_t extra = static_cast<int32_t>(slack / (bySpaces ? spaces : others - 1));
    int32_t left = bySpaces ? spaces : others - 1;
    for (int32_t k = start; k < visibleEnd && left > 0; ++k) {
      TextChar& c = chars[k];
      if (c.advance <= 0 || (c.code == kSpace) != bySpaces) continue;
      c.laidAdvance += extra;
      --left;
    }
  }
  line.x = SaturateInt32(x);

  int64_t pen = x;
  for (int32_t k = start; k < visibleEnd; ++k) pen += chars[k].laidAdvance;
  // Trailing blanks reach at most kTrailingBlankOverhang beyond the edge.
  const int64_t limit = int64_t{room.right} + kTrailingBlankOverhang;
  for (int32_t k = visibleEnd; k < end; ++k) {
    TextChar& c = chars[k];
    c.laidAdvance = static_cast<int32_t>(std::clamp<int64_t>(limit - pen, 0, std::max(c.advance, 0)));
    pen += c.laidAdvance;
  }

  Rect::SetEmpty(line.ink);
  ForEachPlacedChar(*this, line, [&line](int32_t, int64_t at, const TextChar& c) {
    if (HasInk(c)) Rect::Union(line.ink, PlacedInk(line, at, c), line.ink);
    return false;
  });
}

}  // namespace penmoor
