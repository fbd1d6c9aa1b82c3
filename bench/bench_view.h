// A new drawing of the given page bounds shown in a view of the given
// client size, as the benchmarks of the view and the tools start.
#pragma once

#include <QSize>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "model/geometry/rect.h"

namespace penmoor {

inline void ShowNewDrawing(CTabloDoc& drawing, const Rect& bounds, CTabloView& view, QSize client) {
  drawing.OnNewDocument();
  drawing.SetBounds(bounds);
  view.AttachDocument(drawing, nullptr);
  view.resize(client);
  view.OnInitialUpdate();
}

}  // namespace penmoor
