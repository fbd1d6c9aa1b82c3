// Test doubles for the window layer: a small document with one stored
// number, a view that shows nothing, and an application whose one
// template makes those.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QEvent>

#include "platform/framework/archive.h"
#include "platform/framework/document.h"
#include "platform/ui/application.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/multi_doc_template.h"
#include "platform/ui/view_host.h"
#include "scripted_prompts.h"

namespace penmoor {

class NumberDocument : public Document {
 public:
  void Serialize(Archive& archive) override {
    if (archive.IsStoring()) {
      archive.WriteBytes(&number, sizeof number);
    } else {
      archive.ReadBytes(&number, sizeof number);
    }
  }
  void DeleteContents() override { number = 0; }

  int32_t number = 0;
};

class BlankView : public ViewHost, public DocumentView {
 public:
  using ViewHost::MessageMap;
  DocumentView& AsDocumentView() override { return *this; }
  void OnUpdate(DocumentView*, intptr_t) override { ++updates; }

  int updates = 0;
};

inline MultiDocTemplate::Resources NumberResources() {
  return {"\nNumber\nNumber\nNumbers (*.num)\n.num\nTest.Number\nTest Number", {}, {}};
}

inline std::unique_ptr<MultiDocTemplate> NumberTemplate() {
  return std::make_unique<MultiDocTemplate>(
      NumberResources(), [] { return std::make_unique<NumberDocument>(); },
      [](MdiFrame& main, MultiDocTemplate& t) { return new MdiChildFrame(main, t); },
      [] { return new BlankView(); });
}

class MapFrame : public MdiFrame {
 public:
  using MdiFrame::MessageMap;
};

// An application with one template and a shown main frame.
class NumberApp : public Application {
 public:
  using Application::MessageMap;

  NumberApp() {
    AddDocTemplate(NumberTemplate());
    SetMainWnd(std::make_unique<MapFrame>());
    GetMainWnd()->show();
  }
  MultiDocTemplate& Template() { return *DocTemplates().front(); }
  MapFrame& Frame() { return static_cast<MapFrame&>(*GetMainWnd()); }
  // The view of the active document window.
  BlankView& ActiveView() { return static_cast<BlankView&>(*Frame().MDIGetActive()->GetActiveView()); }
};

// Runs what a closed window left to the event loop.
inline void DeliverDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

}  // namespace penmoor
