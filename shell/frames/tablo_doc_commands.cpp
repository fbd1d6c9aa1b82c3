/*
 * Serves a drawing's Document command: it turns the drawing's bounds and grid into a
 * DocumentSettings value, lets the current prompt edit it and writes the answer back. It also
 * closes in-place editing before the base class handles unsaved changes.
 */
#include "shell/frames/tablo_doc_commands.h"

#include <optional>

#include "model/document/tablo_doc.h"
#include "shell/frames/document_dialog.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/in_place_frame.h"

namespace penmoor {

namespace {

constexpr int32_t kGridBoth = kGridVertical | kGridHorizontal;
constexpr double kSpacingScale = 65536;  // twips to 16.16 twips

// The grid counts as shown only when the flags are exactly both directions.
DocumentSettings SettingsOf(const CTabloDoc& drawing) {
  const Rect& b = drawing.bounds;
  return {double(b.xmax - b.xmin), double(b.ymax - b.ymin), drawing.gridSpacing / kSpacingScale,
          drawing.gridFlags == kGridBoth, drawing.rulerUnit};
}

}  // namespace

CTabloDocCommands::CTabloDocCommands(CTabloDoc& drawing, MultiDocTemplate& docTemplate)
    : DocumentCommands(drawing, docTemplate), drawing_(drawing) {
  MessageMap().On(kCmdDocument, [this] { OnDocumentSettings(); });
}

bool CTabloDocCommands::SaveModified() {
  CInPlaceFrame::CloseIn(drawing_);
  return DocumentCommands::SaveModified();
}

void CTabloDocCommands::OnDocumentSettings() {
  const std::optional<DocumentSettings> chosen = CurrentDocumentPrompt().Edit(drawing_, SettingsOf(drawing_));
  // Without an answer the drawing stays untouched.
  if (!chosen.has_value()) return;
  Rect bounds = drawing_.bounds;
  bounds.xmax = bounds.xmin + static_cast<int32_t>(chosen->width);
  bounds.ymax = bounds.ymin + static_cast<int32_t>(chosen->height);
  drawing_.SetBounds(bounds);

  // A spacing of 720 twips is stored as 720 * 65536 = 47185920.
  const auto spacing = static_cast<int32_t>(chosen->gridSpacing * kSpacingScale);
  const int32_t flags = chosen->showGrid ? kGridBoth : 0;
  // The grid is saved with the drawing; the ruler unit is not.
  if (spacing != drawing_.gridSpacing || flags != drawing_.gridFlags) drawing_.SetModifiedFlag(true);
  // Stored after the comparison above, which needs the old values to tell whether the grid
  // changed.
  drawing_.gridSpacing = spacing;
  drawing_.gridFlags = flags;
  drawing_.rulerUnit = chosen->rulerUnit;
  drawing_.UpdateAllViews(nullptr);
}

}  // namespace penmoor
