// What the embedding layer adds to Copy, Cut and drags, and takes from
// Paste and drops: a lone selected embedded object travels as an object
// of its own (with its descriptor) beside the picture formats. The
// clipboard layer calls these; while none are installed embedded objects
// travel only inside the picture format.
#pragma once

#include <functional>

#include "platform/framework/data_object.h"
#include "model/geometry/point.h"

namespace penmoor {

class CTabloView;

struct EmbeddedTransfer {
  // Adds the object formats of the view's selection, when it is one
  // embedded object.
  std::function<void(CTabloView& view, DataObject& data)> addFormats;
  // Inserts the embedded object data carries, centred on where (page
  // twips) or the view's centre when where is null. False when data holds
  // no object it can insert.
  std::function<bool(CTabloView& view, const DataObject& data, const Point* where)> insert;
};

// Empty members uninstall.
void SetEmbeddedTransfer(EmbeddedTransfer transfer);
const EmbeddedTransfer& GetEmbeddedTransfer();

}  // namespace penmoor
