/*
 * Connects the view's edit commands to the clipboard, with the tests that enable each one. Copying
 * turns the selection into a data object; pasting takes the first kind offered, in an order that
 * depends on whether text is being edited, and reads it inside a page change.
 */
#include "editing/clipboard/clipboard_commands.h"

#include "editing/clipboard/copy_data.h"
#include "editing/clipboard/paste_readers.h"
#include "editing/clipboard/paste_choice.h"
#include "editing/clipboard/view_drop_target.h"
#include "editing/commands/editing_command_ids.h"
#include "editing/view/tablo_view.h"
#include "model/document/page_edit.h"
#include "model/text/pic_text.h"
#include "platform/clipboard/system_clipboard.h"
#include "platform/ui/command_ids.h"

namespace penmoor {
namespace {

// While text is edited a bare caret is not enough: equal selection ends, such as 5 and 5, give
// false without asking the view about its own selection.
bool CanCopy(const CTabloView& view) {
  if (const auto* text = dynamic_cast<const CPicText*>(view.EditedText())) return text->selStart != text->selEnd;
  return view.HasSelection();
}

std::span<const ClipKind> PasteOrder(const CTabloView& view) {
  if (view.EditedText() != nullptr) return kTextPasteOrder;
  return kPasteOrder;
}

}  // namespace

void CopyToClipboard(CTabloView& view) {
  if (std::optional<DataObject> data = CopySelectionData(view, nullptr)) PutOnClipboard(*data);
}

// The data goes on the clipboard before the selection is deleted. With nothing to copy, both stay
// as they were.
void CutToClipboard(CTabloView& view) {
  std::optional<DataObject> data = CopySelectionData(view, nullptr);
  if (!data) return;
  PutOnClipboard(*data);
  view.DeleteSelection();
}

// Duplicating and shifting share one page change. The offset is a count of pixels, multiplied by
// the view's units per pixel to give the translation.
void DuplicateBeside(CTabloView& view) {
  CDocumentPage* page = view.ShownPage();
  if (page == nullptr) return;
  RunPageChange(*page, kChangeEdit, [&view] {
    view.DuplicateSelection();
    const int32_t step = kDuplicateOffsetPixels * view.UnitsPerPixel();
    Matrix move;
    Matrix::SetTranslation(step, step, move);
    view.TransformSelection(move, false);
  });
}

DataObject ReadableClipboard() {
  return ReadClipboard([](std::string_view format) { return KindOf(format) != ClipKind::kOther; });
}

// Returns false before opening a change when there is no page or no readable kind. While text is
// edited, the calls that act on the view's own selection are skipped.
bool PasteData(CTabloView& view, const DataObject& data) {
  CDocumentPage* page = view.ShownPage();
  const bool editingText = view.EditedText() != nullptr;
  const ClipKind kind = FirstOffered(data, PasteOrder(view));
  if (page == nullptr || kind == ClipKind::kOther) return false;
  return RunPageChange(*page, kChangeEdit, [&] {
    if (!editingText) view.SelectAll(false);
    ReadKind(view, data, kind, nullptr);
    if (!editingText) view.MoveSelectionIntoView();
  });
}

void AddClipboardCommands(CTabloView& view) {
  CommandMap& map = view.Commands();
  map.On(kCmdEditCopy, [&view] { CopyToClipboard(view); });
  map.On(kCmdEditCut, [&view] { CutToClipboard(view); });
  map.On(kCmdEditPaste, [&view] { PasteData(view, ReadableClipboard()); });
  map.On(kCmdEditPasteSpecial, [&view] { PasteSpecial(view, ReadableClipboard()); });
  map.On(kCmdDuplicate, [&view] { DuplicateBeside(view); });
  map.OnUpdate(kCmdDuplicate, [&view](CommandUI& ui) { ui.Enable(view.HasSelection()); });
  for (uint32_t id : {kCmdEditCopy, kCmdEditCut}) {
    map.OnUpdate(id, [&view](CommandUI& ui) { ui.Enable(CanCopy(view)); });
  }
  // Only the format names are checked here; the contents are read when the command runs. PasteData
  // uses the same order, so both consider the same kinds.
  map.OnUpdate(kCmdEditPaste, [&view](CommandUI& ui) {
    ui.Enable(view.ShownPage() != nullptr && OffersAny(ClipboardFormats(), PasteOrder(view)));
  });
  // Uses the general order even while text is edited, so it can differ from Paste.
  map.OnUpdate(kCmdEditPasteSpecial, [&view](CommandUI& ui) {
    ui.Enable(view.ShownPage() != nullptr && OffersAny(ClipboardFormats(), kPasteOrder));
  });
  InstallViewDropTarget(view);
}

}  // namespace penmoor
