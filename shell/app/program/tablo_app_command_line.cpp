// What a command line opens: a new drawing, files, clip art or a lesson,
// at a page when one is named; and where the main window shows.
#include <filesystem>
#include <string_view>

#include "model/document/drawing_view.h"
#include "model/document/tablo_doc.h"
#include "shell/app/program/tablo_app.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/tablo_doc_template.h"

namespace penmoor {
namespace {

// Folds only A to Z; other bytes, such as those of accented UTF-8 letters, must match exactly.
// Comparing sizes first keeps std::equal from reading past the end of b.
bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) {
           return lower(x) == lower(y);
         });
}

// Walks the pages in order, so the first of several with the same name wins. On null the caller
// leaves the view on the page it opened at.
CDocumentPage* PageNamed(const CTabloDoc& drawing, std::string_view name) {
  for (CDocumentPage* page = drawing.firstPage; page != nullptr; page = page->nextPage) {
    if (SameNameIgnoringCase(page->displayName, name)) return page;
  }
  return nullptr;
}

DrawingView* FirstDrawingView(const Document& document) {
  for (DocumentView* view : document.Views()) {
    if (auto* drawingView = dynamic_cast<DrawingView*>(view)) return drawingView;
  }
  return nullptr;
}

std::string Absolute(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  return error ? path : absolute.lexically_normal().string();
}

}  // namespace

void CTabloApp::ProcessCommandLine(CommandArguments arguments, ShowCommand showCommand, int flags) {
  if ((flags & kRestorePlacement) != 0) RestorePlacement();
  const CommandLineRequest request = ParseCommandLine(std::move(arguments), options_.programFolder);
  if (request.NewDrawing()) {
    OnFileNew();
    ShowMainWindow(showCommand);
    return;
  }
  // A lesson wins when both switches are given, and it overrides the caller's show command.
  if (request.lesson) {
    childrenMaximized_ = true;
    showCommand = kShowMaximized;
  } else if (request.clipArt) {
    // Restores a minimised window, while kShowDefault ends in a plain show() that leaves a
    // maximised or normal window in the state it has.
    showCommand = GetMainWnd()->isMinimized() ? kShowNormal : kShowDefault;
  }

  for (const std::string& path : request.paths) {
    Document* document = OpenRequested(request, Absolute(path));
    // A file that fails to open is skipped, so the remaining paths are still tried and the main
    // window still shows.
    if (document == nullptr) continue;
    DrawingView* view = FirstDrawingView(*document);
    auto* drawing = dynamic_cast<CTabloDoc*>(document);
    if (request.pageName.has_value() && drawing != nullptr && view != nullptr) {
      if (CDocumentPage* page = PageNamed(*drawing, *request.pageName)) view->GoToPage(*page);
    }
  }
  ShowMainWindow(showCommand);
}

Document* CTabloApp::OpenRequested(const CommandLineRequest& request, const std::string& path) {
  if (request.lesson) return OpenLesson(path);
  if (!request.clipArt) return OpenDocumentFile(path);
  Document* document = nullptr;
  {
    // The scope covers only the opening and ends before the frame is looked up below.
    ClipArtScope clipArt(DocTemplate());
    document = OpenDocumentFile(path);
  }
  if (document == nullptr) return nullptr;
  // The drawing may already be in a clip-art window that is rolled up.
  if (ClipArtFrame* shown = MainFrame().FindClipFrame(*document); shown != nullptr && shown->RolledUp()) {
    shown->RollUp(false);
  }
  return document;
}

void CTabloApp::RestorePlacement() {
  const std::optional<WindowRect> stored = settings_.StoredWindowRect();
  if (!stored.has_value()) return;
  // The stored right and bottom lie one past the window, while a QRect built from two points
  // includes both: left 100 and right 900 give a last column of 899 and a width of 800.
  // SaveAllModified adds the one back, so the window does not shrink from run to run.
  GetMainWnd()->SetNormalPlacement(
      QRect(QPoint(stored->left, stored->top), QPoint(stored->right - 1, stored->bottom - 1)));
}

void CTabloApp::ShowMainWindow(ShowCommand showCommand) {
  MdiFrame& frame = *GetMainWnd();
  switch (showCommand) {
    case kShowHide:
      frame.hide();
      break;
    case kShowMinimized:
      frame.showMinimized();
      break;
    case kShowMaximized:
      frame.showMaximized();
      break;
    case kShowNormal:
      frame.showNormal();
      break;
    case kShowDefault:
      frame.show();
      break;
  }
  frame.raise();
  frame.activateWindow();
}

}  // namespace penmoor
