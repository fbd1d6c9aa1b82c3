#include "render/interchange/ai_reader.h"

#include <cstring>

#include "model/planar/colours.h"
#include "render/interchange/text_line.h"

namespace penmoor {
namespace {

bool StartsWith(std::string_view line, std::string_view prefix) { return line.substr(0, prefix.size()) == prefix; }

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// What may stand before an operator: a blank or the end of a string,
// array, procedure or hex string operand.
bool EndsToken(char c) { return IsBlank(c) || c == ')' || c == ']' || c == '}' || c == '>'; }

}  // namespace

IllustratorReader::IllustratorReader(std::FILE* stream, CPicObj& parent) : stream_(stream), parent_(&parent) {
  fill_.kind = kFillSolid;
  fill_.colour = kBlack;
  lineStyle_.kind = kLineSolid;
  lineStyle_.colour = kBlack;
  lineStyle_.width = 20;
  Matrix::SetIdentity(textMatrix_);
  textStyle_.SetDefault();
}

bool IllustratorReader::ReadLine() {
  if (!ReadTextLine(stream_, line_, kLineCapacity)) return false;
  length_ = static_cast<int32_t>(std::strlen(line_));
  while (length_ > 0 && IsBlank(line_[length_ - 1])) --length_;
  return true;
}

bool IllustratorReader::SkipPastSetup() {
  while (ReadLine())
    if (StartsWith(Line(), "%%EndSetup")) return true;
  return false;
}

void IllustratorReader::SkipPastTilde() {
  while (ReadLine())
    if (StartsWith(Line(), "~")) return;
}

int IllustratorReader::Parse() {
  if (!SkipPastSetup()) return -1;
  while (ReadLine()) {
    if (length_ == 0 || line_[0] == '%') {
      if (StartsWith(Line(), "%%Trailer")) break;
      continue;
    }
    HandleArtLine();
  }
  return 0;
}

void IllustratorReader::HandleArtLine() {
  const char op = line_[length_ - 1];
  // A longer last token (Tf, Tx, TC of later versions) is an operator of
  // its own that this reader does not know.
  if (op < 'A' || op > 'z' || (length_ >= 2 && !EndsToken(line_[length_ - 2]))) {
    notUnderstood_ = true;
    return;
  }
  OperandCursor operands(Line().substr(0, size_t(length_ - 1)));
  if (op == '`') {
    SkipPastTilde();
    return;
  }
  Apply(op, operands);
}

}  // namespace penmoor
