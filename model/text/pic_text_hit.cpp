// Hit testing a text and classifying it against a closed path, from the
// whole ink down to the characters' ink boxes, and at last to the glyphs
// of the characters whose boxes the question does not settle.
#include "model/geometry/path.h"
#include "model/text/classification_tally.h"
#include "model/text/glyph_probe.h"
#include "model/text/glyph_region_probes.h"
#include "model/text/pic_text.h"
#include "model/text/placed_chars.h"
#include "model/text/placed_glyph.h"

namespace penmoor {
namespace {

// An empty rectangle is refused before growing, since the tolerance would otherwise give it an
// area that can be hit. r is a copy, so the caller's rectangle stays as it was.
bool ContainsGrown(Rect r, int32_t grow, const Point& p) {
  if (Rect::IsEmpty(r)) return false;
  Rect::Inset(-grow, r);
  return Rect::ContainsPoint(r, p);
}

// A character without an outline is hit anywhere in its box: there is
// nothing finer to test.
bool GlyphHit(CGlyphPointProbe& probe, const PlacedGlyph& glyph, uint16_t code, const Point& p,
              int32_t tolerance) {
  if (!probe.SelectStyle(glyph.style)) return true;
  const Point relative{p.x - glyph.origin.x, p.y - glyph.origin.y};
  // A failed test counts as a hit too, so such a character falls back to its box, which the caller
  // has already checked.
  if (!probe.Test(code, relative, tolerance)) return true;
  return probe.Inside() || probe.Near();
}

}  // namespace

bool CPicText::HitTest(ObjectHitQuery& query) const {
  // A query that already holds a hit is left alone, so the object found first keeps it.
  if (query.hit != nullptr) return false;
  EnsureLayout();
  Matrix inverse;
  // Point and tolerance are taken into text space, so that boxes and glyphs can be tested
  // untransformed. Under a matrix that doubles sizes, a tolerance of 40 becomes 20.
  Matrix::Invert(matrix, inverse);
  Point p;
  Matrix::TransformPoint(inverse, query.point, p);
  const int32_t tolerance = Matrix::ScaleLength(inverse, query.tolerance);
  bool hit = false;
  // With any flag set the whole box counts, including the blank space between and around the
  // characters.
  if (query.flags != 0) {
    hit = ContainsGrown(box, tolerance, p);
  } else if (ContainsGrown(inkBounds, tolerance, p)) {
    CGlyphPointProbe probe;
    for (const TextLine& line : lines) {
      if (!ContainsGrown(line.ink, tolerance, p)) continue;
      // The tests run from cheap to costly: the glyph's outline is probed only when the point is
      // within tolerance of the character's ink box.
      hit = ForEachPlacedChar(*this, line, [&](int32_t, int64_t pen, const TextChar& c) {
        return HasInk(c) && ContainsGrown(PlacedInk(line, pen, c), tolerance, p) &&
               GlyphHit(probe, PlacedGlyph::Of(*this, line, pen, c), c.code, p, tolerance);
      });
      if (hit) break;
    }
  }
  if (hit) query.hit = const_cast<CPicText*>(this);
  return hit;
}

int16_t CPicText::ClassifyAgainst(const Path& region) const {
  EnsureLayout();
  // Path::ClassifyRect gets the matrix because region lies in the parent's space. An answer other
  // than kCrossing holds for everything within the rectangle, so lines and characters are examined
  // only when it crosses.
  const Classification whole = Path::ClassifyRect(region, inkBounds, &matrix);
  if (whole != kCrossing) return whole;
  ClassificationTally tally;
  CGlyphPathProbe probe;
  auto classifyChar = [&](const TextLine& line, int64_t pen, const TextChar& c) {
    const Classification box = Path::ClassifyRect(region, PlacedInk(line, pen, c), &matrix);
    if (box != kCrossing) return box;
    const PlacedGlyph glyph = PlacedGlyph::Of(*this, line, pen, c);
    // Without an outline the box's own answer, kCrossing, stands.
    if (!probe.SelectStyle(glyph.style)) return kCrossing;
    Matrix placement;
    glyph.ToParent(matrix, placement);
    return probe.Classify(c.code, region, placement);
  };
  for (const TextLine& line : lines) {
    // A line without ink has no say in the result.
    if (Rect::IsEmpty(line.ink)) continue;
    const Classification c = Path::ClassifyRect(region, line.ink, &matrix);
    if (c != kCrossing) {
      // A true return from the tally settles the whole text as kCrossing, and the remaining lines
      // are skipped.
      if (tally.Note(c)) return kCrossing;
      continue;
    }
    const bool crossing = ForEachPlacedChar(*this, line, [&](int32_t, int64_t pen, const TextChar& ch) {
      return HasInk(ch) && tally.Note(classifyChar(line, pen, ch));
    });
    if (crossing) return kCrossing;
  }
  return tally.Result();
}

}  // namespace penmoor
