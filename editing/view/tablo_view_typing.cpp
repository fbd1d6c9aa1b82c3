// The keys and characters of the edited text: typing, caret moves,
// deleting and letter spacing. Each is one change of the page whose kind
// joins repeated keys into one undo step (successive typing, caret moves
// or spacing presses). The caret shows at its new place afterwards.
#include <Qt>
#include <string>

#include "editing/view/tablo_view.h"
#include "editing/view/view_tools.h"
#include "model/document/page_edit.h"
#include "model/text/pic_text.h"
#include "platform/fonts/char_set.h"
#include "platform/gdi/text_bytes.h"

namespace penmoor {

namespace {

// Typed text goes in pieces of at most this many bytes, each one change:
// the work of a change stays bounded however much an input method or the
// key queue delivers at once. Typing joins the pieces into one step.
constexpr size_t kTypedPieceBytes = 99;
constexpr char16_t kCarriageReturn = 13;
constexpr char16_t kFirstPrintable = 32;
constexpr char16_t kDeleteCode = 127;  // the text Qt gives the Delete key

// Control codes (Tab, Escape, Backspace, Ctrl with a letter) type nothing;
// Return types a paragraph mark.
bool IsTyped(QChar c) {
  const char16_t code = c.unicode();
  return code == kCarriageReturn || (code >= kFirstPrintable && code != kDeleteCode);
}

// The end of the piece from at: whole characters, a lead byte with its
// trail byte.
size_t PieceEnd(const std::string& bytes, size_t at, uint8_t charSet) {
  size_t end = at;
  while (end < bytes.size()) {
    const bool pair = IsLeadByte(charSet, static_cast<uint8_t>(bytes[end])) && end + 1 < bytes.size();
    const size_t step = pair ? 2 : 1;
    if (end + step - at > kTypedPieceBytes) break;
    end += step;
  }
  return end;
}

// Letter spacing keys: each press widens or narrows by half a screen
// pixel, four times that with Shift.
constexpr int32_t kWideSpacingFactor = 4;

}  // namespace

void CTabloView::TextKeyDown(CPicText& text, int key, uint32_t flags) {
  const bool control = (flags & kMouseControl) != 0;
  const bool shift = (flags & kMouseShift) != 0;
  switch (key) {
    case Qt::Key_Left:
      control ? ChangeLetterSpacing(text, -1, shift) : MoveTextCaret(text, CaretMove::kLeft, shift);
      break;
    case Qt::Key_Right:
      control ? ChangeLetterSpacing(text, 1, shift) : MoveTextCaret(text, CaretMove::kRight, shift);
      break;
    case Qt::Key_Up:
      control ? ChangeLetterSpacing(text, 0, shift) : MoveTextCaret(text, CaretMove::kUp, shift);
      break;
    case Qt::Key_Down:
      control ? ChangeLetterSpacing(text, 0, shift) : MoveTextCaret(text, CaretMove::kDown, shift);
      break;
    case Qt::Key_Home:
      MoveTextCaret(text, control ? CaretMove::kTextStart : CaretMove::kLineStart, shift);
      break;
    case Qt::Key_End:
      MoveTextCaret(text, control ? CaretMove::kTextEnd : CaretMove::kLineEnd, shift);
      break;
    case Qt::Key_Backspace:
      DeleteTextChar(text, false);
      break;
    case Qt::Key_Delete:
      DeleteTextChar(text, true);
      break;
    default:
      break;
  }
}

void CTabloView::TypeText(CPicText& text, const QString& typed) {
  QString kept;
  for (const QChar c : typed) {
    if (IsTyped(c)) kept += c;
  }
  if (kept.isEmpty() || page_ == nullptr) return;
  TextStyle style;
  text.GetCurrentStyle(style, true);
  const std::string bytes = EncodeTextBytes(kept, style.charSet);
  const WaitSuspension suspended;
  for (size_t at = 0; at < bytes.size();) {
    const size_t end = PieceEnd(bytes, at, style.charSet);
    const std::string piece = bytes.substr(at, end - at);
    const bool typedPiece = RunPageChange(*page_, kChangeTyping, [this, &text, &piece] {
      text.DeleteSelection();
      text.InsertString(piece.c_str());
      UpdateTextHighlight(kShowCaret);
    });
    if (!typedPiece) return;
    at = end;
  }
}

void CTabloView::MoveTextCaret(CPicText& text, CaretMove move, bool extend) {
  if (page_ == nullptr) return;
  const WaitSuspension suspended;
  RunPageChange(*page_, kChangeTextSelection, [this, &text, move, extend] {
    text.MoveCaret(move, extend);
    UpdateTextHighlight(kShowCaret);
  });
}

void CTabloView::DeleteTextChar(CPicText& text, bool forward) {
  int32_t start = 0;
  int32_t end = 0;
  text.GetSelection(start, end);
  if (start == end) {
    // The character before or after the caret; the final paragraph mark
    // is never deleted.
    start = forward ? start : start - 1;
    end = start + 1;
    if (start < 0 || end > text.CharCount() - 1 || page_ == nullptr) return;
  }
  const WaitSuspension suspended;
  RunPageChange(*page_, kChangeTyping, [this, &text, start, end] {
    text.SetSelection(start, end);
    text.DeleteSelection();
    UpdateTextHighlight(kShowCaret);
  });
}

void CTabloView::ChangeLetterSpacing(CPicText& text, int direction, bool wide) {
  int32_t start = 0;
  int32_t end = 0;
  text.GetSelection(start, end);
  const bool caret = start == end;
  // A caret spaces the character before it; at the start there is none.
  if ((caret && start == 0) || page_ == nullptr) return;
  // One screen pixel in the text's own units.
  Matrix textInverse;
  Matrix::Invert(text.matrix, textInverse);
  Point pixel;
  Matrix::TransformVector(textInverse, Point{unitsPerPixel_, 0}, pixel);
  const int32_t step = direction * (wide ? kWideSpacingFactor : 1);
  int32_t spacing = Point::Length(pixel) * step / 2;
  // Half a pixel may be less than a unit; a press still spaces by one.
  if (spacing == 0 && step != 0) spacing = step > 0 ? 1 : -1;
  TextStyle style;
  style.letterSpacing = static_cast<int16_t>(spacing);
  style.kerningOff = 0;
  // Left and Right add to the spacing; Up and Down reset it.
  const TextStyleMask mask =
      step != 0 ? kStyleAddMode | kStyleLetterSpacing | kStyleKerningOff : kStyleLetterSpacing | kStyleKerningOff;
  const WaitSuspension suspended;
  RunPageChange(*page_, kChangeLetterSpacing, [this, &text, &style, mask, caret, start] {
    if (caret) text.SetSelection(start - 1, start);
    text.ApplyStyle(style, mask, true);
    if (caret) text.SetSelection(start, start);
    UpdateTextHighlight(kShowCaret);
  });
}

}  // namespace penmoor
