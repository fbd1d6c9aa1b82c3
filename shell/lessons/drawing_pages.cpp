/*
 * Turns a list of named drawing functions into document pages, and can save a newly built document
 * to a path. Each page is drawn inside one change, which is aborted if drawing throws; the error
 * then goes up with the page's name added. Saving comes last, so a failed build never reaches
 * DoSave.
 */
#include "shell/lessons/drawing_pages.h"

#include <cstdio>
#include <exception>
#include <stdexcept>

#include "model/document/document_page.h"

namespace penmoor {
namespace {

void DrawPage(CDocumentPage& page, const DrawingPage& drawing) {
  // Cuts a name too long for the field and still ends it with a zero.
  std::snprintf(page.displayName, sizeof page.displayName, "%s", drawing.name.c_str());
  auto* root = dynamic_cast<CPicShape*>(page.root);
  if (root == nullptr) throw std::logic_error("a new page's root is not a shape");
  page.BeginChange(kChangeEdit);
  try {
    drawing.draw(*root);
  } catch (...) {
    // Abort first, then end: EndChange must match BeginChange on this path too.
    page.AbortChange(nullptr);
    page.EndChange();
    throw;
  }
  page.EndChange();
}

}  // namespace

void BuildDrawingPages(CTabloDoc& doc, const std::vector<DrawingPage>& pages) {
  CDocumentPage* last = nullptr;
  for (const DrawingPage& drawing : pages) {
    CDocumentPage* page = doc.firstPage;
    // The first drawing takes the page the document already has; later ones get new pages, each
    // placed after the last to keep the list's order.
    if (last != nullptr) {
      page = new CDocumentPage();
      page->Init(doc);
      doc.InsertPageAfter(page, last);
    }
    try {
      DrawPage(*page, drawing);
    } catch (const std::exception& e) {
      throw std::runtime_error("page \"" + drawing.name + "\": " + e.what());
    }
    last = page;
  }
}

void SaveNewDrawing(const std::string& path, const std::function<void(CTabloDoc&)>& build) {
  CTabloDoc doc;
  if (!doc.OnNewDocument()) throw std::runtime_error("cannot start a new drawing");
  build(doc);
  if (!doc.DoSave(path, true)) throw std::runtime_error(doc.LastError());
}

}  // namespace penmoor
