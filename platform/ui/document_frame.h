// DocumentFrame: a window showing one view of a document, as the
// document template makes, finds and closes it. Drawing windows inside
// the main frame and floating windows of their own both are one.
#pragma once

#include "platform/ui/show_command.h"

namespace penmoor {

class Document;
class ViewHost;

class DocumentFrame {
 public:
  virtual ~DocumentFrame() = default;

  // The frame owns the view from now on.
  virtual void SetView(ViewHost* view) = 0;
  virtual ViewHost* GetActiveView() const = 0;
  Document* GetActiveDocument() const;

  // Shows the frame as nCmdShow says and brings it forward.
  virtual void ActivateFrame(int nCmdShow = kShowDefault) = 0;
  // The titles that name the document follow it.
  virtual void UpdateFrameTitles() = 0;
  // Closes the window without asking anything; the document's close path
  // uses it. The frame is deleted once control returns to the event loop.
  virtual void DestroyFrame() = 0;
};

}  // namespace penmoor
