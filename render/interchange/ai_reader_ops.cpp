// The path, colour, dash and group operators of the Illustrator reader.
#include <algorithm>

#include "model/geometry/fixed.h"
#include "model/geometry/units.h"
#include "model/objects/pic_shape.h"
#include "render/interchange/ai_reader.h"
#include "render/interchange/emf_import_objects.h"

namespace penmoor {
namespace {

// Turns the operator character of one line into a change of the reader's state: path points, fill
// and line paint, or the object that receives new art. Apply picks the handler, and the handler
// reads its operands from the cursor in file order. Colour, width and dash are only stored here
// and take effect at a later paint operator, so they must come before it. The group operators
// redirect parent_, which decides where later shapes and text are created.
constexpr uint32_t kOpaque = 0xFF000000;

// Red sits in the low byte and blue in bits 16 to 23, so Rgb(255, 128, 0) is 0xFF0080FF.
uint32_t Rgb(int32_t r, int32_t g, int32_t b) { return kOpaque | uint32_t(b) << 16 | uint32_t(g) << 8 | uint32_t(r); }

// Clamped before narrowing: 40000 twips becomes 32767 instead of wrapping to a negative width, and
// a negative width becomes 0.
int16_t WidthOf(int32_t twips) { return static_cast<int16_t>(std::clamp<int32_t>(twips, 0, INT16_MAX)); }

// The ink of a custom colour under its tint: 1 is the full ink.
int32_t Tinted(int32_t ink, int32_t tint) { return FixMul(ink, kFixedOne - std::clamp(tint, 0, kFixedOne), 16); }

}  // namespace

void IllustratorReader::Apply(char op, OperandCursor& operands) {
  switch (op) {
    case 'm': case 'L': case 'l': case 'C': case 'c': case 'V': case 'v': case 'Y': case 'y': case 'h':
    case 'N': case 'n':
      PathOperator(op, operands);
      break;
    case 'B': case 'F': case 'S': case 'b': case 'f': case 's':
      Paint(op);
      break;
    case 'g': case 'G': case 'k': case 'K': case 'x': case 'X':
      ColourOperator(op, operands);
      break;
    case 'w':
      lineStyle_.width = WidthOf(operands.Twips());
      break;
    case 'd':
      DashOperator(operands);
      break;
    case 'u': case 'q':
      BeginGroup();
      break;
    case 'U': case 'Q':
      EndGroup();
      break;
    case 'z':
      FontOperator(operands);
      break;
    case 'e': case 'r': case 'o': case 'a': case 'I':
      TextMatrixOperator(op, operands);
      break;
    case 't':
      TextOperator(operands);
      break;
    case 'T':
      Matrix::SetIdentity(textMatrix_);
      break;
    case 'D': case 'E': case '[': case '\\': case ']': case '^': case '_':
      notUnderstood_ = true;
      break;
    // Any other character is skipped without raising notUnderstood_.
    default:
      break;
  }
}

void IllustratorReader::PathOperator(char op, OperandCursor& operands) {
  switch (op) {
    case 'm':
      path_.Clear();
      path_.AppendPoint(operands.TwipsPoint());
      return;
    case 'L': case 'l':
      // No check for an empty path here: a line operator with no m before it starts the path at
      // its own point.
      path_.AppendPoint(operands.TwipsPoint());
      return;
    case 'N': case 'n':
      path_.Clear();
      return;
    default:
      break;
  }
  // The rest continue from the path's last point: nothing to continue on
  // an empty path.
  if (path_.IsEmpty()) return;
  switch (op) {
    case 'C': case 'c': {
      // Each point is read in its own statement, because C++ leaves the evaluation order of call
      // arguments open and the cursor must give them up in file order.
      const Point c1 = operands.TwipsPoint();
      const Point c2 = operands.TwipsPoint();
      path_.AppendCubic(c1, c2, operands.TwipsPoint());
      return;
    }
    case 'V': case 'v': {
      const Point c2 = operands.TwipsPoint();
      path_.AppendCubic(path_.Last(), c2, operands.TwipsPoint());
      return;
    }
    case 'Y': case 'y': {
      const Point c1 = operands.TwipsPoint();
      const Point end = operands.TwipsPoint();
      path_.AppendCubic(c1, end, end);
      return;
    }
    default:  // 'h'
      path_.AppendPoint(path_.First());
      return;
  }
}

void IllustratorReader::ColourOperator(char op, OperandCursor& operands) {
  uint32_t colour;
  if (op == 'g' || op == 'G') {
    const int32_t grey = operands.ColourByte();
    colour = Rgb(grey, grey, grey);
  } else {
    int32_t ink[4];
    for (int32_t& v : ink) v = operands.ColourByte();
    if (op == 'x' || op == 'X') {
      // Text ending in ')' stands between the four inks and the tint, so the cursor has to pass it
      // first.
      operands.SkipPast(')');
      const int32_t tint = operands.Fixed();
      for (int32_t& v : ink) v = Tinted(v, tint);
    }
    // Black is added to each ink and the sum capped at 255. Inks 51, 0, 0 with black 102 give red
    // 102, green 153 and blue 153.
    const auto channel = [&](int32_t i) { return 255 - std::min(ink[i] + ink[3], 255); };
    colour = Rgb(channel(0), channel(1), channel(2));
  }
  const bool fills = op == 'g' || op == 'k' || op == 'x';
  (fills ? fill_.colour : lineStyle_.colour) = colour;
}

void IllustratorReader::DashOperator(OperandCursor& operands) {
  operands.SkipPast('[');
  const int16_t dash = WidthOf(operands.Twips());
  const int16_t gap = WidthOf(operands.Twips());
  // A dash or gap that is zero or negative makes the whole line solid, and both parameters are
  // then stored as 0.
  const bool dashed = dash != 0 && gap != 0;
  lineStyle_.kind = dashed ? kLineDashed : kLineSolid;
  lineStyle_.params[0] = dashed ? dash : 0;
  lineStyle_.params[1] = dashed ? gap : 0;
}

void IllustratorReader::BeginGroup() {
  if (openGroups_ >= kMaxOpenGroups) {
    ++ignoredGroups_;
    return;
  }
  // The outer parent is saved before parent_ moves to the new group, so that EndGroup can return
  // to it.
  groupParents_[openGroups_++] = parent_;
  PendingObject<CPicShape> group(*parent_);
  parent_ = &*group;
  group.Keep();
}

// Ignored groups are the innermost ones, so their ends are used up first. After 26 begins, two
// ends only count down and the third restores a parent. An end with nothing open does nothing.
void IllustratorReader::EndGroup() {
  if (ignoredGroups_ > 0) {
    --ignoredGroups_;
  } else if (openGroups_ > 0) {
    parent_ = groupParents_[--openGroups_];
  }
}

}  // namespace penmoor
