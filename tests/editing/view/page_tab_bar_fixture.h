// A saved drawing of several pages opened again in a drawing view that
// sits in a bar area beside its page-tab bar, on the offscreen screen,
// with presses on the bar played from a script.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "editing/view/page_tab_bar.h"
#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/input/scripted_input_source.h"
#include "platform/ui/layout_bar.h"
#include "tests/editing/toolbox/hooked_input_source.h"
#include "tests/editing/toolbox/tool_fakes.h"
#include "tests/editing/view/listed_page_names.h"
#include "tests/support/page_fakes.h"
#include "tests/support/storage_fixtures.h"

namespace penmoor {

// A drawing that tells the test when a page is read from its file.
class HookedDrawing : public CTabloDoc {
 public:
  void LoadPage(CDocumentPage& page) override {
    if (onLoad) onLoad(page);
    CTabloDoc::LoadPage(page);
  }
  std::function<void(CDocumentPage&)> onLoad;
};

// One point of a press: from which millisecond the pointer is there
// (client pixels of the bar) with the button held.
struct HeldAt {
  uint32_t at;
  QPoint client;
};

class PageTabBarTest : public testing::Test {
 protected:
  void TearDown() override { SetInputSource(nullptr); }

  // Pages named "Page 1" .. "Page n" in a bar area of that height; the
  // first page shown, with its tabs (which a drawing saved with them
  // brings itself).
  void Open(int pages, int areaHeight = 400, bool savedWithTabs = false) {
    {
      CTabloDoc original;
      ASSERT_TRUE(original.OnNewDocument());
      CDocumentPage* last = original.firstPage;
      for (int i = 1; i < pages; ++i) {
        auto* page = new CDocumentPage();
        page->Init(original);
        original.InsertPageAfter(page, last);
        last = page;
      }
      original.pageTabsShown = savedWithTabs ? 1 : 0;
      ASSERT_TRUE(original.DoSave(path, true)) << original.LastError();
    }
    ASSERT_TRUE(drawing.OpenDocumentFile(path)) << drawing.LastError();
    area.resize(360, areaHeight);
    view = new CTabloView(&area);
    view->AttachDocument(drawing, nullptr);
    area.show();
    view->OnInitialUpdate();
    if (!savedWithTabs) view->ShowPageTabs(true);
    ASSERT_NE(Bar(), nullptr);
  }

  CPageTabBar* Bar() { return view->PageTabBar(); }
  std::vector<CDocumentPage*> Chain() {
    std::vector<CDocumentPage*> pages;
    for (CDocumentPage* p = drawing.firstPage; p != nullptr; p = p->nextPage) pages.push_back(p);
    return pages;
  }
  std::vector<std::string> Order() {
    std::vector<std::string> names;
    for (CDocumentPage* p : Chain()) names.emplace_back(p->displayName);
    return names;
  }
  // The client y of a point of tab i, that far into it.
  int32_t TabY(CPageTabBar& bar, size_t i, int32_t into) {
    return bar.Tabs()[i].pos + into - bar.ScrollOffset();
  }
  int32_t TabY(size_t i, int32_t into) { return TabY(*Bar(), i, into); }

  // Presses at the first point, holds through the others and releases
  // 10 ms after the last; `hook` hears the time after every poll.
  void Press(CPageTabBar& bar, const std::vector<HeldAt>& held, bool doubleClick = false,
             std::function<void(uint32_t)> hook = nullptr) {
    std::vector<InputStep> steps;
    for (const HeldAt& h : held) steps.push_back({h.at, bar.mapToGlobal(h.client), Qt::LeftButton});
    steps.push_back({held.back().at + 10, steps.back().global, Qt::NoButton});
    script_ = std::make_unique<ScriptedInputSource>(std::move(steps));
    hooked_ = std::make_unique<HookedSource>(*script_, std::move(hook));
    SetInputSource(hooked_.get());
    if (doubleClick) {
      bar.OnLButtonDblClk(held.front().client);
    } else {
      bar.OnLButtonDown(held.front().client);
    }
    SetInputSource(nullptr);
  }
  void Click(CPageTabBar& bar, QPoint client) { Press(bar, {{0, client}}); }

  // The bar's pixels as its window shows them now, not painted afresh.
  // The window must have been shown on the screen (ExposeArea).
  static QImage OnScreen(QWidget& widget) {
    auto* image = dynamic_cast<QImage*>(widget.window()->backingStore()->paintDevice());
    if (image == nullptr) return {};
    return image->copy(QRect(widget.mapTo(widget.window(), QPoint(0, 0)), widget.size()));
  }

  // Lets the offscreen screen show the area's window.
  void ExposeArea() {
    for (int i = 0; i < 10 && OnScreen(area).isNull(); ++i) QApplication::processEvents();
  }

  FakeApplication application;
  TestFolder folder{"penmoor-tabs-"};
  std::string path = folder.File("pages.pmr");
  HookedDrawing drawing;
  BarArea area;
  CTabloView* view = nullptr;  // a child of the area

 private:
  std::unique_ptr<ScriptedInputSource> script_;
  std::unique_ptr<HookedSource> hooked_;
};

}  // namespace penmoor
