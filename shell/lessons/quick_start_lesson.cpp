#include "shell/lessons/quick_start_lesson.h"

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "model/objects/pic_shape.h"
#include "shell/lessons/quick_start_pages.h"

namespace penmoor {
namespace {

struct LessonPage {
  const char* name;  // the page's tab text
  void (*draw)(CPicShape& root);
};

// The editor opens the lesson at "Cover", so it comes first.
constexpr LessonPage kQuickStartPages[] = {
    {"Cover", DrawCoverPage},         {"Drawing", DrawDrawingPage}, {"Shapes", DrawShapesPage},
    {"Selecting", DrawSelectingPage}, {"Pages", DrawPagesPage},
};

// Draws the page in one change, as an editing command would, so the
// maps are normalised on commit exactly as the tools leave them.
void DrawPage(CDocumentPage& page, const LessonPage& lesson) {
  std::snprintf(page.displayName, sizeof page.displayName, "%s", lesson.name);
  auto* root = dynamic_cast<CPicShape*>(page.root);
  if (root == nullptr) throw std::logic_error("a new page's root is not a shape");
  page.BeginChange(kChangeEdit);
  try {
    lesson.draw(*root);
  } catch (...) {
    page.AbortChange(nullptr);
    page.EndChange();
    throw;
  }
  page.EndChange();
}

}  // namespace

void BuildQuickStartLesson(CTabloDoc& doc) {
  CDocumentPage* last = nullptr;
  for (const LessonPage& lesson : kQuickStartPages) {
    CDocumentPage* page = doc.firstPage;
    if (last != nullptr) {
      page = new CDocumentPage();
      page->Init(doc);
      doc.InsertPageAfter(page, last);
    }
    try {
      DrawPage(*page, lesson);
    } catch (const std::exception& e) {
      throw std::runtime_error(std::string("page \"") + lesson.name + "\": " + e.what());
    }
    last = page;
  }
  // The lesson tells the reader to turn pages with the tabs, so its
  // views start with them shown.
  doc.pageTabsShown = 1;
}

void SaveQuickStartLesson(const std::string& path) {
  CTabloDoc doc;
  if (!doc.OnNewDocument()) throw std::runtime_error("cannot start a new drawing");
  BuildQuickStartLesson(doc);
  if (!doc.DoSave(path, true)) throw std::runtime_error(doc.LastError());
}

}  // namespace penmoor
