// Copy, Cut, Paste, Paste Special and Duplicate of the drawing view, and
// the view as a drop target. Every paste or drop is one change of the view's
// page: a failure restores the page and tells the user.
#pragma once

#include <cstdint>

#include "platform/framework/data_object.h"

namespace penmoor {

class CTabloView;

// Joins the view's message map and makes the view a drop target.
void AddClipboardCommands(CTabloView& view);

// The commands' work, on data in hand.
void CopyToClipboard(CTabloView& view);
void CutToClipboard(CTabloView& view);
// False when nothing offered could be read or the change failed.
bool PasteData(CTabloView& view, const DataObject& data);
// Copies of the selection in front of it, moved right and down by
// kDuplicateOffsetPixels; one change.
inline constexpr int32_t kDuplicateOffsetPixels = 10;
void DuplicateBeside(CTabloView& view);
// Every format a reader here takes, from the clipboard.
DataObject ReadableClipboard();

}  // namespace penmoor
