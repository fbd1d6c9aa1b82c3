// PlaceholderDrawingView: stands in for the drawing view until the real
// one exists. It is a drawing view to its document and paints only the
// page area, white on grey; it handles no commands.
#pragma once

#include "model/document/drawing_view.h"
#include "platform/ui/view_host.h"

namespace penmoor {

class PlaceholderDrawingView : public ViewHost, public DrawingView {
 public:
  DocumentView& AsDocumentView() override { return *this; }

  // DrawingView.
  void OnUpdate(DocumentView* sender, intptr_t hint) override;
  CDocumentPage* ShownPage() const override;
  void RefreshTransformHandles() override {}
  void RefreshPageTabs() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The view the drawing template makes for each new window.
ViewHost* NewDrawingView();

}  // namespace penmoor
