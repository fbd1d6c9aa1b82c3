// The Line Style dialog as the Pencil asks it: a copy of the Pencil's
// line style to edit. Until that dialog exists the default prompt answers
// as if the user cancelled; tests and the dialog install their own.
#pragma once

#include <optional>

#include "model/planar/styles.h"

namespace penmoor {

class LineStylePrompt {
 public:
  // The style confirmed with OK; nothing when the user cancelled.
  virtual std::optional<LineStyle> EditLineStyle(const LineStyle& style) = 0;

 protected:
  ~LineStylePrompt() = default;
};

// Null puts the default prompt back.
void SetLineStylePrompt(LineStylePrompt* prompt);
LineStylePrompt& CurrentLineStylePrompt();

}  // namespace penmoor
