// Questions about the laid-out text (lines, caret positions, character
// extents) and the bookkeeping of what must be laid out and repainted.
#include <algorithm>

#include "model/geometry/fixed.h"
#include "model/text/pic_text.h"

namespace penmoor {

int32_t CPicText::LineHolding(int32_t index) const {
  if (lines.empty()) return -1;
  const auto after = std::upper_bound(lines.begin(), lines.end(), index,
                                      [](int32_t i, const TextLine& line) { return i < line.first; });
  return after == lines.begin() ? 0 : static_cast<int32_t>(after - lines.begin()) - 1;
}

// Layout stacks the lines, so a line starts where its baseline minus its
// ascent lies.
int32_t CPicText::LineTop(int32_t lineIndex) const {
  return lines[lineIndex].baseline - lines[lineIndex].ascent;
}

// Stops at the line's end even if index lies beyond it; the sum is kept in 64 bits and saturated
// only at the end.
int32_t CPicText::PenX(const TextLine& line, int32_t index) const {
  int64_t pen = line.x;
  const int32_t end = std::min(index, line.first + line.count);
  for (int32_t k = line.first; k < end; ++k) pen += chars[k].laidAdvance;
  return SaturateInt32(pen);
}

int32_t CPicText::FindLineAt(int32_t index, int32_t& top) const {
  EnsureLayout();
  const int32_t line = LineHolding(index);
  top = line < 0 ? frame.ymin : LineTop(line);
  return line;
}

int32_t CPicText::LineAtY(int32_t y) const {
  EnsureLayout();
  if (lines.empty()) return -1;
  const auto it = std::partition_point(lines.begin(), lines.end() - 1, [y](const TextLine& line) {
    return line.baseline + line.descent + line.spacing <= y;
  });
  return static_cast<int32_t>(it - lines.begin());
}

int32_t CPicText::CharAtX(int32_t lineIndex, int32_t x) const {
  EnsureLayout();
  const TextLine& line = lines[lineIndex];
  const int32_t last = line.first + line.count - 1;
  int64_t pen = line.x;
  for (int32_t k = line.first; k < last; ++k) {
    // The nearer side of a character wins: with the pen at 0 and an advance of 10, x = 4 gives
    // this index and x = 5 moves on.
    if (pen + chars[k].laidAdvance / 2 > x) return k;
    pen += chars[k].laidAdvance;
  }
  // A point past the end gets the index of the line's last character, because the index after it
  // belongs to the next line. The max covers a line with count 0.
  return std::max(last, line.first);
}

int32_t CPicText::CaretX(int32_t index) const {
  EnsureLayout();
  const int32_t line = LineHolding(index);
  // An index where two lines meet gets the start of the later one.
  return line < 0 ? frame.xmin : PenX(lines[line], index);
}

int32_t CPicText::CharAtPoint(const Point& documentPoint) const {
  EnsureLayout();
  if (lines.empty()) return 0;
  Matrix inverse;
  Matrix::Invert(matrix, inverse);
  Point p;
  Matrix::TransformPoint(inverse, documentPoint, p);
  return CharAtX(LineAtY(p.y), p.x);
}

void CPicText::GetFrameHandlePoint(Point& out) const {
  // box is set from the frame during layout, so it is stale until then.
  EnsureLayout();
  Point corner;
  Rect::HandlePoint(box, kFrameWidthHandle, corner);
  Matrix::TransformPoint(matrix, corner, out);
}

void CPicText::UnionCharBounds(int32_t first, int32_t end, Rect& out) const {
  EnsureLayout();
  RangeBounds(first, end, out);
}

// Widens out and leaves it alone for an empty range, so the caller has to initialise it. Layout
// reaches this through AddRangeInkToDirty, which is why EnsureLayout is left to UnionCharBounds.
void CPicText::RangeBounds(int32_t first, int32_t end, Rect& out) const {
  if (first >= end) return;
  for (int32_t li = std::max(LineHolding(first), 0); li < LineCount(); ++li) {
    const TextLine& line = lines[li];
    if (line.first >= end) break;
    const int32_t from = std::max(first, line.first);
    const int32_t to = std::min(end, line.first + line.count);
    if (from >= to) continue;
    int64_t pen = PenX(line, from);
    Rect r;
    // Starts with no width but the full line height; each character then widens it by its advance
    // and its ink, which may stick out.
    Rect::FromCoords(SaturateInt32(pen), line.baseline - line.ascent, SaturateInt32(pen),
                     line.baseline + line.descent, r);
    for (int32_t k = from; k < to; ++k) {
      const TextChar& c = chars[k];
      const int64_t next = pen + c.laidAdvance;
      Rect::IncludePoint({SaturateInt32(next), line.baseline}, r);
      if (c.code != kParagraphEnd) {
        Rect::IncludePoint({SaturateInt32(pen + c.inkLeft), line.baseline + c.inkTop}, r);
        Rect::IncludePoint({SaturateInt32(pen + c.inkRight), line.baseline + c.inkBottom}, r);
      }
      pen = next;
    }
    Rect::Union(out, r, out);
  }
}

void CPicText::ExtendDirtyRange(int32_t first, int32_t end) {
  if (dirtyFirst < 0) {
    dirtyFirst = first;
    dirtyEnd = end;
  } else {
    // One range spans both: [2, 4) and [10, 12) become [2, 12).
    dirtyFirst = std::min(dirtyFirst, first);
    dirtyEnd = std::max(dirtyEnd, end);
  }
  layoutPending = true;
}

void CPicText::AddRangeInkToDirty(int32_t first, int32_t end) {
  Rect area;
  Rect::SetEmpty(area);
  RangeBounds(first, end, area);
  AddDirty(area);
}

void CPicText::InvalidateRange(int32_t first, int32_t end) {
  if (dirtyFirst >= 0 && first >= dirtyFirst && end <= dirtyEnd) return;
  const int32_t line = LineHolding(end);
  // Runs on to the end of the line, since a change also moves what follows it there.
  if (line >= 0) end = std::max(end, lines[line].first + lines[line].count);
  end = std::min(end, CharCount());
  if (dirtyFirst < 0) {
    AddRangeInkToDirty(first, end);
  } else {
    // Only the parts outside the dirty range are added: with [4, 6) dirty, [2, 9) adds [2, 4) and
    // [6, 9). A side with nothing in it comes out reversed or empty, and RangeBounds ignores it.
    AddRangeInkToDirty(first, std::min(end, dirtyFirst));
    AddRangeInkToDirty(std::max(first, dirtyEnd), end);
  }
  ExtendDirtyRange(first, end);
}

}  // namespace penmoor
