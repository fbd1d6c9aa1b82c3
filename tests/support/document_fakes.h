// Test doubles around a drawing document: a view that counts what the
// document asks of it, an embedded copy that counts its updates, and a
// main-window timer the test fires by hand.
#pragma once

#include <vector>

#include "model/document/drawing_view.h"
#include "model/document/ole_update.h"
#include "platform/framework/ole_document.h"

namespace penmoor {

class CountingView : public DrawingView {
 public:
  void OnUpdate(DocumentView*, intptr_t) override { ++updates; }
  CDocumentPage* ShownPage() const override { return shown; }
  void RefreshTransformHandles() override { ++handleRefreshes; }
  void RefreshPageTabs() override { ++tabRefreshes; }
  void GoToPage(CDocumentPage& page) override { pagesGoneTo.push_back(&page); }
  void ShowWholePage() override { ++wholePageShows; }
  void ForgetPages() override {}

  CDocumentPage* shown = nullptr;
  int updates = 0;
  int handleRefreshes = 0;
  int tabRefreshes = 0;
  std::vector<CDocumentPage*> pagesGoneTo;
  int wholePageShows = 0;
};

class CountingCopy : public ServerItemLink {
 public:
  void OnUpdate(ServerItemLink*, intptr_t, DrawAspect aspect) override {
    ++updates;
    lastAspect = aspect;
  }

  int updates = 0;
  DrawAspect lastAspect{};
};

// Installs itself for the test's lifetime; the test fires the timer.
class ManualTimer : public MainWindowTimer {
 public:
  ManualTimer() { g_mainWindowTimer = this; }
  ~ManualTimer() {
    g_mainWindowTimer = nullptr;
    g_oleUpdateTimer = 0;
  }

  bool SetTimer(uint32_t id, uint32_t milliseconds) override {
    if (failSet) return false;
    running = id;
    delay = milliseconds;
    ++sets;
    return true;
  }
  void KillTimer(uint32_t id) override {
    if (running == id) running = 0;
  }
  // The main window's handler, as the message loop would call it.
  void Fire() {
    if (running != 0) OnOleUpdateTimer();
  }

  bool failSet = false;
  uint32_t running = 0;
  uint32_t delay = 0;
  int sets = 0;
};

}  // namespace penmoor
