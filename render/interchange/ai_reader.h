// The state of one Illustrator 88 import: the line being read, the path
// being built, the paint and text state the operators set, and the open
// groups. The reader is line oriented: a line's operator is its last
// character, standing alone as the line's last token; its operands are
// read from the start of the line.
#pragma once

#include <cstdint>
#include <cstdio>
#include <string_view>

#include "model/geometry/matrix.h"
#include "model/planar/styles.h"
#include "model/text/text_style.h"
#include "render/interchange/ai_operands.h"
#include "render/interchange/path_pieces.h"

namespace penmoor {

class CPicObj;

class IllustratorReader {
 public:
  IllustratorReader(std::FILE* stream, CPicObj& parent);

  // Reads the art after the setup up to the trailer; 0, or -1 when the
  // file has no "%%EndSetup" (what was made stays).
  int Parse();
  // Set by operators of the format family that are not read here.
  bool NotUnderstood() const { return notUnderstood_; }

 private:
  // At most 254 characters of a line are kept.
  static constexpr int32_t kLineCapacity = 255;
  static constexpr int16_t kMaxOpenGroups = 24;

  bool ReadLine();
  std::string_view Line() const { return {line_, size_t(length_)}; }
  bool SkipPastSetup();
  void SkipPastTilde();
  void HandleArtLine();
  // One line's operator with the line's operands (ai_reader_ops.cpp).
  void Apply(char op, OperandCursor& operands);

  void PathOperator(char op, OperandCursor& operands);
  void ColourOperator(char op, OperandCursor& operands);
  void DashOperator(OperandCursor& operands);
  void BeginGroup();
  void EndGroup();
  // B, F, S and their closing lower-case forms (ai_reader_paint.cpp).
  void Paint(char op);
  // z, the text matrix operators and t (ai_reader_text.cpp).
  void FontOperator(OperandCursor& operands);
  void TextMatrixOperator(char op, OperandCursor& operands);
  void TextOperator(OperandCursor& operands);

  std::FILE* stream_;
  char line_[kLineCapacity];
  int32_t length_ = 0;
  bool notUnderstood_ = false;

  PathPieces path_;
  FillStyle fill_{};
  LineStyle lineStyle_{};

  Matrix textMatrix_;
  TextStyle textStyle_;
  int32_t leading_ = 0;  // twips
  int32_t alignment_ = 0;

  CPicObj* parent_;
  CPicObj* groupParents_[kMaxOpenGroups] = {};
  int16_t openGroups_ = 0;
  // Begin-group lines past the deepest group; their ends close nothing.
  int32_t ignoredGroups_ = 0;
};

}  // namespace penmoor
