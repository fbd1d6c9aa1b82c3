// The questions the editing commands ask their user: the Scale by
// Percent and Align dialogs, the text dialogs, the Fill Style dialog and
// the colour dialog of the Brush's second colour. They go through one
// interface so that the shell's dialogs or a test answer. The default
// answers as if the user cancelled, except the colour, which asks the
// platform's colour dialog.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editing/tools/fill_placement.h"
#include "model/planar/styles.h"
#include "model/text/text_style.h"

namespace penmoor {

// The Align dialog's three rows: the button checked in each (0 to 7 for
// the two axes, 0 to 3 for Match), -1 when none is.
struct AlignChoices {
  int32_t vertical = 0;    // the y pass
  int32_t horizontal = 0;  // the x pass
  int32_t match = 0;       // 1 width, 2 height, 3 both
  friend bool operator==(const AlignChoices&, const AlignChoices&) = default;
};

// A style and the attributes it holds as set (a clear bit: mixed).
struct MaskedTextStyle {
  TextStyle style;
  TextStyleMask mask = 0;
};

// The Paragraph dialog's numbers, in twips.
struct ParagraphValues {
  double lineSpacing = 0;
  double firstIndent = 0;
  double leftIndent = 0;
  double rightIndent = 0;
  friend bool operator==(const ParagraphValues&, const ParagraphValues&) = default;
};

// The Fill Style dialog's two lists, by index.
struct FillStyleChoice {
  int32_t kind = 0;  // index of the "Fill Style" list
  GradientMode mode = GradientMode::kClickPosition;
  friend bool operator==(const FillStyleChoice&, const FillStyleChoice&) = default;
};

class CommandPrompts {
 public:
  // Each answers what the user confirmed with OK, nothing on Cancel.
  virtual std::optional<double> AskScalePercent(double percent);
  virtual std::optional<AlignChoices> AskAlign(const AlignChoices& choices);
  // sample: the characters the dialog shows its font with.
  virtual std::optional<MaskedTextStyle> AskFont(const MaskedTextStyle& style, const std::string& sample);
  virtual std::optional<ParagraphValues> AskParagraph(const ParagraphValues& values);
  virtual std::optional<FillStyleChoice> AskFillStyle(const FillStyleChoice& choice);
  // 0x00BBGGRR colours; the dialog's custom colours start white.
  virtual std::optional<uint32_t> AskColour(uint32_t initial);

 protected:
  ~CommandPrompts() = default;
};

// Null puts the default back.
void SetCommandPrompts(CommandPrompts* prompts);
CommandPrompts& CurrentCommandPrompts();

}  // namespace penmoor
