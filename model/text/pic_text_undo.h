// CPicTextUndo: a text's placement, frame and selection before a step
// changed it, and with the text its characters as text runs.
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
  // Every character but the last paragraph mark, as stored text runs.
  std::vector<uint8_t> runs;
  // The runs leave the last paragraph mark out, but an empty last
  // paragraph carries its alignment and indents on it.
  TextStyle finalMarkStyle;
};

}  // namespace penmoor
