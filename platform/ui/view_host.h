// ViewHost: the window of one view of a document. It is a Qt widget and a
// command target; commands its own map leaves go on to its document.
#pragma once

#include <QWidget>

#include "platform/framework/document.h"
#include "platform/ui/command_target.h"

namespace penmoor {

class ViewHost : public QWidget, public CommandTarget {
 public:
  explicit ViewHost(QWidget* parent = nullptr) : QWidget(parent) {}
  // Leaves its document's view list.
  ~ViewHost() override;

  // The view as its document knows it.
  virtual DocumentView& AsDocumentView() = 0;

  Document* GetDocument() const { return document_; }
  // Joins the document's views; documentCommands (may be null) takes the
  // commands the view leaves.
  void AttachDocument(Document& document, CommandTarget* documentCommands);
  // A view that holds parts of its document lets go of them here.
  virtual void DetachDocument();

  // The view is about to be shown for the first time.
  virtual void OnInitialUpdate() { AsDocumentView().OnUpdate(nullptr, 0); }
  // The view's frame became (or stopped being) the active one.
  virtual void OnActivateView(bool activate) { (void)activate; }

  bool OnCmdMsg(uint32_t id, CommandCode code, CommandUI* ui) override;

 private:
  Document* document_ = nullptr;
  DocumentView* asDocumentView_ = nullptr;
  CommandTarget* documentCommands_ = nullptr;
};

}  // namespace penmoor
