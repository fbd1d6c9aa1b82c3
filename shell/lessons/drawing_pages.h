// Filling a new drawing page by page, as the generators of the lessons
// and clip art do, and saving it through the document's own save.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "model/document/tablo_doc.h"
#include "model/objects/pic_shape.h"

namespace penmoor {

struct DrawingPage {
  std::string name;  // the page's tab text
  std::function<void(CPicShape& root)> draw;
};

// Draws the pages into a drawing fresh from OnNewDocument, the first
// into its first page; each page is one change, so the maps are
// normalised exactly as the tools leave them. Throws std::runtime_error
// naming the page that cannot be drawn.
void BuildDrawingPages(CTabloDoc& doc, const std::vector<DrawingPage>& pages);

// A new drawing filled by build and saved at path; throws
// std::runtime_error with the reason when it cannot be.
void SaveNewDrawing(const std::string& path, const std::function<void(CTabloDoc&)>& build);

}  // namespace penmoor
