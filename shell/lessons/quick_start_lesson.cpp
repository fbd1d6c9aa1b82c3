#include "shell/lessons/quick_start_lesson.h"

#include "shell/lessons/drawing_pages.h"
#include "shell/lessons/quick_start_pages.h"

namespace penmoor {

void BuildQuickStartLesson(CTabloDoc& doc) {
  // The editor opens the lesson at "Cover", so it comes first.
  BuildDrawingPages(doc, {{"Cover", DrawCoverPage},
                          {"Drawing", DrawDrawingPage},
                          {"Shapes", DrawShapesPage},
                          {"Selecting", DrawSelectingPage},
                          {"Pages", DrawPagesPage}});
  // The lesson tells the reader to turn pages with the tabs, so its
  // views start with them shown.
  doc.pageTabsShown = 1;
}

void SaveQuickStartLesson(const std::string& path) { SaveNewDrawing(path, BuildQuickStartLesson); }

}  // namespace penmoor
