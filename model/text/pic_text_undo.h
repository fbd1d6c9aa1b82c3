// CPicTextUndo: a text's placement, frame and selection before a step
// changed it, and with the text its characters as text runs: all of them,
// or only those one part of a step replaced (a keystroke's).
//
//   before:  a b [c d] e f        first 2, the runs of "c d"
//   after:   a b [X Y Z] e f      count 3: undo puts "c d" back for them
#pragma once

#include <cstdint>
#include <vector>

#include "model/document/undo_action.h"
#include "model/geometry/matrix.h"
#include "model/geometry/rect.h"
#include "model/text/text_style.h"

namespace penmoor {

class CPicText;

class CPicTextUndo final : public CUndoAction {
 public:
  // Takes the text's state now; throws MemoryException.
  CPicTextUndo(CPicText& target, bool withText);
  // Takes the state and the characters [first, end), which are about to
  // become count characters; throws MemoryException.
  CPicTextUndo(CPicText& target, int32_t first, int32_t end, int32_t count);

  // Takes in a further change of [first, end) into count characters when
  // it lies within (or at either end of) the characters this action will
  // put back; false when it lies elsewhere.
  bool Absorb(int32_t first, int32_t end, int32_t count);

  // Records the present state into the open step (the redo), then
  // restores the saved one.
  void Undo() override;

  CPicText* text;
  Matrix matrix;
  Rect frame;
  bool autoWidth;
  int32_t selStart;
  int32_t selEnd;
  bool withText;
  // With the text: the replaced characters start at first and count
  // characters stand for them now; wholeText when they are every
  // character but the last paragraph mark.
  bool wholeText = false;
  int32_t first = 0;
  int32_t count = 0;
  std::vector<uint8_t> runs;
  // The runs leave the last paragraph mark out, but an empty last
  // paragraph carries its alignment and indents on it.
  TextStyle finalMarkStyle;
};

}  // namespace penmoor
