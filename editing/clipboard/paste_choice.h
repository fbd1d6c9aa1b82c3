// Paste Special: the user chooses the form to paste the clipboard in.
#pragma once

#include <vector>

#include "editing/clipboard/clipboard_formats.h"
#include "platform/clipboard/paste_choice_dialog.h"

namespace penmoor {

class CTabloView;

struct PasteForm {
  PasteChoice choice;
  std::vector<ClipKind> kinds;  // read in this order of preference
};

// The forms the data offers, in the dialog's order.
std::vector<PasteForm> OfferedPasteForms(const DataObject& data);
// Asks, then pastes the chosen form. False when the user cancelled,
// nothing could be pasted or the change failed.
bool PasteSpecial(CTabloView& view, const DataObject& data);

}  // namespace penmoor
