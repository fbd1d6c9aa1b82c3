#include "model/text/pic_text_undo.h"

#include <new>
#include <utility>

#include "model/document/open_step.h"
#include "model/document/undo_record.h"
#include "model/text/pic_text.h"
#include "platform/framework/archive.h"
#include "platform/framework/exceptions.h"
#include "platform/framework/memory_stream.h"

namespace penmoor {

CPicTextUndo::CPicTextUndo(CPicText& target, bool withTextToo)
    : text(&target),
      matrix(target.matrix),
      frame(target.frame),
      autoWidth(target.autoWidth),
      selStart(target.selStart),
      selEnd(target.selEnd),
      withText(withTextToo),
      finalMarkStyle(target.StyleOf(target.CharCount() - 1)) {
  if (!withText) return;
  MemoryStream stream;
  Archive archive(stream, Archive::Mode::kStore);
  target.WriteRuns(archive, 0, target.CharCount() - 1);
  archive.Close();
  runs = stream.Bytes();
}

void CPicTextUndo::Undo() {
  text->MarkChanged(MarkKind::kAboutToChange);
  text->RecordUndo(withText);
  text->InvalidateRange(0, text->CharCount());
  text->matrix = matrix;
  text->frame = frame;
  text->autoWidth = autoWidth;
  if (withText) {
    text->SetSelection(0, kMaxTextChars + 1);
    text->DeleteSelection();
    MemoryStream stream(runs);
    Archive archive(stream, Archive::Mode::kLoad);
    text->ReadRuns(archive);
    text->chars.back().style = static_cast<int16_t>(text->FindOrAddStyle(finalMarkStyle));
  }
  text->ExtendDirtyRange(0, text->CharCount());
  text->SetSelection(selStart, selEnd);
}

void CPicText::RecordUndo(bool withText) {
  if (g_openRecord == nullptr) return;
  if (undoStamp == g_changeSerial && (!withText || undoTextStamp == g_changeSerial)) return;
  CPicTextUndo* action = nullptr;
  try {
    action = new CPicTextUndo(*this, withText);
  } catch (const std::bad_alloc&) {
    throw MemoryException();
  }
  g_openRecord->AddAction(action);
  undoStamp = g_changeSerial;
  if (withText) undoTextStamp = g_changeSerial;
}

}  // namespace penmoor
