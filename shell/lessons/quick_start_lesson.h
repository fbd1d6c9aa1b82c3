// The Quick Start lesson: a drawing of a cover and four tour pages, made
// with the program's own model and saved through the document's save.
#pragma once

#include <string>

#include "model/document/tablo_doc.h"

namespace penmoor {

// Fills a drawing fresh from OnNewDocument with the lesson's pages, the
// cover first. Throws std::runtime_error when a page cannot be drawn.
void BuildQuickStartLesson(CTabloDoc& doc);

// Builds the lesson and saves it at path; throws std::runtime_error with
// the reason when it cannot.
void SaveQuickStartLesson(const std::string& path);

}  // namespace penmoor
