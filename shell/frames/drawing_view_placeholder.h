// PlaceholderDrawingView: stands in for the drawing view until the real
// one exists. It is a drawing view to its document and shows the current
// page whole, fitted into the window; it handles no commands.
#pragma once

#include <memory>

#include "model/document/drawing_view.h"
#include "platform/ui/view_host.h"
#include "shell/frames/page_image.h"

namespace penmoor {

class CTabloDoc;

class PlaceholderDrawingView : public ViewHost, public DrawingView {
 public:
  ~PlaceholderDrawingView() override;

  DocumentView& AsDocumentView() override { return *this; }

  // DrawingView.
  void OnUpdate(DocumentView* sender, intptr_t hint) override;
  CDocumentPage* ShownPage() const override;
  void RefreshTransformHandles() override {}
  void RefreshPageTabs() override {}
  // Makes the page the document's current one.
  void GoToPage(CDocumentPage& page) override;
  // The page always fits.
  void ShowWholePage() override { update(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CTabloDoc* Drawing() const;
  // Keeps the document's current page loaded while this view shows it.
  void HoldCurrentPage();
  void ReleaseHeldPage();

  CTabloDoc* heldBy_ = nullptr;
  CDocumentPage* held_ = nullptr;  // acquired by this view
  std::unique_ptr<PageImage> image_;  // null until painted, or after a change
};

// The view the drawing template makes for each new window.
ViewHost* NewDrawingView();

}  // namespace penmoor
