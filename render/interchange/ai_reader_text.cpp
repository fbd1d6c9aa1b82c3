// The text operators of the Illustrator reader: the font, the text
// matrix and the text lines, each line one text object.
#include <algorithm>
#include <string>

#include "model/geometry/units.h"
#include "model/planar/colours.h"
#include "model/text/pic_text.h"
#include "render/interchange/ai_reader.h"
#include "render/interchange/emf_import_objects.h"
#include "render/interchange/mac_roman_text.h"
#include "render/postscript/font_map.h"

namespace penmoor {
namespace {

// Builds text objects from operators that arrive in sequence. The font and matrix operators only
// store style, leading, alignment and matrix; TextOperator combines them into one object under the
// current parent and then moves the matrix on for the next line. The font operator sets the colour
// to black and the matrix operator replaces it, so the matrix has to follow the font for the text
// to take the current paint.
constexpr int32_t kMinTextSize = 10;
constexpr Matrix kYFlip{kFixedOne, 0, 0, -kFixedOne, 0, 0};

bool IsOctal(char c) { return c >= '0' && c <= '7'; }

// The characters inside the line's outermost parentheses, escapes
// resolved: up to three octal digits give that code, \t a blank, any
// other escaped character itself.
std::string StringOperand(std::string_view line) {
  std::string out;
  size_t i = line.find('(');
  if (i == std::string_view::npos) return out;
  int depth = 1;
  // Nested parentheses are kept and only the matching one ends the text: "(a(b)c)" gives a(b)c.
  // Without a closing one, the rest of the line is taken.
  for (++i; i < line.size(); ++i) {
    const char c = line[i];
    if (c == '\\' && i + 1 < line.size()) {
      const char next = line[++i];
      if (IsOctal(next)) {
        int code = 0;
        for (int digits = 0; digits < 3 && i < line.size() && IsOctal(line[i]); ++digits, ++i)
          code = code * 8 + (line[i] - '0');
        // The digit loop stops one past the last digit; stepping back lets the outer loop's
        // increment land on the next character. "\101" gives 65, the letter A.
        --i;
        out += static_cast<char>(code);
      } else {
        out += next == 't' ? ' ' : next;
      }
      continue;
    }
    if (c == '(') ++depth;
    if (c == ')' && --depth == 0) break;
    out += c;
  }
  return out;
}

uint32_t AnchorFlags(int32_t alignment) {
  if (alignment == 1) return kAnchorBaseline | kAnchorCentre;
  if (alignment == 2) return kAnchorBaseline | kAnchorRight;
  return kAnchorBaseline;
}

}  // namespace

void IllustratorReader::FontOperator(OperandCursor& operands) {
  const std::string_view rest = operands.Rest();
  // With "/_Name 12", the name runs from N to the blank. A failed search is cut to the length of
  // the text, so substr cannot throw.
  const size_t nameStart = std::min(rest.find_first_not_of("/_"), rest.size());
  const size_t nameEnd = std::min(rest.find_first_of(" \t", nameStart), rest.size());
  MapPostScriptToFont(rest.substr(nameStart, nameEnd - nameStart), textStyle_);
  textStyle_.colour = kBlack;
  operands.Advance(nameEnd);
  textStyle_.size = static_cast<int16_t>(std::clamp<int32_t>(operands.Twips(), kMinTextSize, INT16_MAX));
  leading_ = operands.Coordinate();
  // Read although unused, since the alignment operand comes after it.
  operands.Fixed();  // tracking: characters keep the font's own spacing
  alignment_ = operands.Fixed() >> 16;
}

void IllustratorReader::TextMatrixOperator(char op, OperandCursor& operands) {
  operands.SkipPast('[');
  Matrix m;
  m.a = operands.Fixed();
  m.b = operands.Fixed();
  m.c = operands.Fixed();
  m.d = operands.Fixed();
  m.tx = operands.Coordinate();
  m.ty = operands.Coordinate();
  // An axis with both parts zero would flatten the text, so it falls back to the unit axis. A
  // quarter turn, with a zero but b not, is left alone.
  if (m.a == 0 && m.b == 0) m.a = kFixedOne;
  if (m.c == 0 && m.d == 0) m.d = kFixedOne;
  // The flip comes first, so text coordinates run downward while the file's matrix works with y
  // upward. TextOperator adds a second flip to return to the drawing's direction.
  Matrix::Concat(kYFlip, m, textMatrix_);
  textStyle_.colour = op == 'r' ? lineStyle_.colour : fill_.colour;
}

void IllustratorReader::TextOperator(OperandCursor& operands) {
  const std::string text = MacRomanToCharSet(StringOperand(operands.Rest()), textStyle_.charSet);
  if (!text.empty()) {
    PendingObject<CPicText> object(*parent_);
    object->SetAutoWidth(true);
    object->ApplyStyle(textStyle_, kStyleAll, false);
    TextStyle caretStyle;
    object->GetCurrentStyle(caretStyle, true);
    const int32_t slot = object->FindOrAddStyle(caretStyle);
    if (object->InsertBytes(reinterpret_cast<const uint8_t*>(text.data()), int32_t(text.size()), slot)) {
      // The anchor goes to the origin before the transform, so the matrix then carries that very
      // point to the text position.
      object->MoveAnchorTo({0, 0}, AnchorFlags(alignment_));
      Matrix placed;
      Matrix::Concat(textMatrix_, kYFlip, placed);
      object->Transform(placed);
      object.Keep();
    }
  }
  // Runs for an empty string too, so blank lines keep their height. The shift is applied ahead of
  // the matrix, so it follows the text's own direction when the text is rotated.
  Matrix down;
  Matrix::SetTranslation(0, leading_, down);
  Matrix::Concat(down, textMatrix_, textMatrix_);
}

}  // namespace penmoor
