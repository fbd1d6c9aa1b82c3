/*
 * Saves a text's state before a step changes it and puts it back on undo. RecordUndo and
 * RecordTextChange add CPicTextUndo actions to g_openRecord and do nothing without one; stamps
 * equal to g_changeSerial tell what the current step has already saved. Under a current text
 * stamp, a null openTextChange_ means the whole text is saved, otherwise it points to the action
 * that may absorb the next change. Recording has to come before the edit, because the actions copy
 * the live characters.
 */
#include "model/text/pic_text_undo.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <utility>

#include "model/document/open_step.h"
#include "model/document/undo_record.h"
#include "model/text/pic_text.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"

namespace penmoor {

namespace {

std::vector<uint8_t> RunsOf(const CPicText& text, int32_t first, int32_t end) {
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  text.WriteRuns(archive, first, end - first);
  archive.Close();
  return stream.Bytes();
}

// The last paragraph mark is never replaced; its style is saved apart.
int32_t BeforeFinalMark(const CPicText& text, int32_t index) {
  return std::min(index, text.CharCount() - 1);
}

}  // namespace

CPicTextUndo::CPicTextUndo(CPicText& target, bool withTextToo)
    : text(&target),
      matrix(target.matrix),
      frame(target.frame),
      autoWidth(target.autoWidth),
      selStart(target.selStart),
      selEnd(target.selEnd),
      withText(withTextToo),
      wholeText(withTextToo),
      finalMarkStyle(target.StyleOf(target.CharCount() - 1)) {
  if (withText) runs = RunsOf(target, 0, target.CharCount() - 1);
}

CPicTextUndo::CPicTextUndo(CPicText& target, int32_t firstChar, int32_t end, int32_t newCount)
    : CPicTextUndo(target, false) {
  withText = true;
  first = BeforeFinalMark(target, firstChar);
  count = BeforeFinalMark(target, end) - first;
  runs = RunsOf(target, first, first + count);
  // Turns count from the characters replaced into those that will stand for them: [2, 4) becoming
  // 3 starts at 2 and ends at 2 + 3 - 2 = 3.
  Absorb(firstChar, end, newCount);
}

bool CPicTextUndo::Absorb(int32_t changeFirst, int32_t changeEnd, int32_t newCount) {
  const int32_t limit = text->CharCount() - 1;
  changeFirst = std::min(changeFirst, limit);
  const int32_t replaced = std::min(changeEnd, limit) - changeFirst;
  if (changeFirst < first || changeFirst + replaced > first + count) return false;
  // A changeEnd past the final mark takes that mark in, so one new character is left out of the
  // count: limit 6, changeEnd 7 and newCount 3 give min(3, 2) = 2.
  count += std::min(newCount, limit + newCount - changeEnd) - replaced;
  return true;
}

void CPicTextUndo::Undo() {
  text->MarkChanged(MarkKind::kAboutToChange);
  // When this saves the whole text it also clears openTextChange_, so the deletion below adds no
  // action of its own.
  text->RecordUndo(withText);
  text->InvalidateRange(0, text->CharCount());
  text->matrix = matrix;
  text->frame = frame;
  text->autoWidth = autoWidth;
  if (withText) {
    if (wholeText) {
      text->SetSelection(0, kMaxTextChars + 1);
    } else {
      text->SetSelection(first, first + count);
    }
    text->DeleteSelection();
    MemoryStream stream(runs);
    Archive archive(stream, Archive::Mode::kLoad);
    text->ReadRuns(archive);
    text->chars.back().style = static_cast<int16_t>(text->FindOrAddStyle(finalMarkStyle));
  }
  text->ExtendDirtyRange(0, text->CharCount());
  // Comes last, since the deletion moved the selection and the saved indexes belong to the
  // restored text.
  text->SetSelection(selStart, selEnd);
}

namespace {

template <class... Args>
CPicTextUndo* NewTextUndo(Args&&... args) {
  try {
    return new CPicTextUndo(std::forward<Args>(args)...);
  } catch (const std::bad_alloc&) {
    throw MemoryException();
  }
}

}  // namespace

void CPicText::RecordUndo(bool withText) {
  if (g_openRecord == nullptr) return;
  if (undoStamp == g_changeSerial && (!withText || undoTextStamp == g_changeSerial)) return;
  g_openRecord->AddAction(NewTextUndo(*this, withText));
  // Stamped only once the action is in, so an exception leaves the step free to record again.
  undoStamp = g_changeSerial;
  if (!withText) return;
  undoTextStamp = g_changeSerial;
  openTextChange_ = nullptr;
}

void CPicText::RecordTextChange(int32_t first, int32_t end, int32_t count) {
  if (g_openRecord == nullptr) return;
  if (undoTextStamp == g_changeSerial &&
      (openTextChange_ == nullptr || openTextChange_->Absorb(first, end, count))) {
    return;
  }
  CPicTextUndo* action = NewTextUndo(*this, first, end, count);
  g_openRecord->AddAction(action);
  undoStamp = undoTextStamp = g_changeSerial;
  openTextChange_ = action;
}

void CPicText::ForgetInsertion(int32_t count) {
  // The stamp is checked before the pointer is followed, as the pointer may be left from an
  // earlier step.
  if (g_openRecord != nullptr && undoTextStamp == g_changeSerial && openTextChange_ != nullptr) {
    openTextChange_->count -= count;
  }
}

}  // namespace penmoor
