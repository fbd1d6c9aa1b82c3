// The embedding layer's part of Copy, Cut, drags, Paste and drops: a
// lone selected embedded object travels as itself, its flat item (the
// storage as a compound file) beside its descriptor, and comes back as a
// new object with a storage of its own.
#pragma once

#include "editing/view/embedded_transfer.h"

namespace penmoor {

class CPicOle;

inline constexpr const char* kEmbeddedObjectFormat = "application/x-penmoor-embedded-object";
inline constexpr const char* kObjectDescriptorFormat = "application/x-penmoor-object-descriptor";

// Message 104: a drawing cannot take one of our own objects.
inline constexpr uint32_t kMsgOwnObjectRefused = 104;
inline constexpr const char* kOwnObjectRefusedText = "Sorry, can't paste or drop a Penmoor object into a Penmoor drawing.";

// The selected child of the view's edited group when it is the only one
// and an embedded object with its item.
CPicOle* LoneSelectedObject(const CTabloView& view);

void AddEmbeddedObjectFormats(CTabloView& view, DataObject& data);
// True when data carried an object: inserted, or refused with message
// 104 (our own class) or 102 (damaged); false when it carries none.
bool InsertEmbeddedObject(CTabloView& view, const DataObject& data, const Point* where);

// Installs the two above; at program start.
void InstallEmbeddedObjectTransfer();

}  // namespace penmoor
