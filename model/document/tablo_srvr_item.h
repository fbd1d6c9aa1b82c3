// CTabloSrvrItem: a copy of a drawing kept by a container, seen from the
// drawing's side. The document tells it when it changed and when its
// window shows or hides; the item passes that to whoever advised it (the
// container's end, which then takes the drawing and its new picture).
#pragma once

#include <functional>

#include "platform/framework/ole_document.h"

namespace penmoor {

class CTabloDoc;

struct AdviseSink {
  std::function<void()> onChanged;
  std::function<void(bool shown)> onShowWindow;
};

class CTabloSrvrItem : public ServerItemLink {
 public:
  // The whole document: every page, every object.
  explicit CTabloSrvrItem(CTabloDoc& doc);
  ~CTabloSrvrItem();
  CTabloSrvrItem(const CTabloSrvrItem&) = delete;
  CTabloSrvrItem& operator=(const CTabloSrvrItem&) = delete;

  void Advise(AdviseSink sink) { sink_ = std::move(sink); }

  // ServerItemLink: only a change of the content reaches the container.
  void OnUpdate(ServerItemLink* sender, intptr_t hint, DrawAspect aspect) override;
  void OnShowWindow(bool shown) override;

 private:
  CTabloDoc& doc_;
  AdviseSink sink_;
};

}  // namespace penmoor
