// What a drawing document asks of the views that show it.
#pragma once

#include "platform/framework/document.h"

namespace penmoor {

class CDocumentPage;

class DrawingView : public DocumentView {
 public:
  virtual CDocumentPage* ShownPage() const = 0;
  // The transform handles around the selection fit it again.
  virtual void RefreshTransformHandles() = 0;
  // The page-tab bar shows the document's pages again.
  virtual void RefreshPageTabs() = 0;
  // Shows that page of the document.
  virtual void GoToPage(CDocumentPage& page) = 0;
  // Scales and scrolls so the whole page fits the window.
  virtual void ShowWholePage() = 0;
  // The document is about to destroy its pages (it is emptied or
  // closes): the view stops showing its page without releasing it.
  virtual void ForgetPages() = 0;

 protected:
  ~DrawingView() = default;
};

}  // namespace penmoor
