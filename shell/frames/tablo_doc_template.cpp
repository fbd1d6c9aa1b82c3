// The drawing template and its clip-art bracket.
#include "shell/frames/tablo_doc_template.h"

#include <memory>
#include <utility>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "shell/frames/clip_frame.h"
#include "shell/frames/clip_view.h"
#include "shell/frames/drawing_view_commands.h"
#include "shell/frames/editor_menus.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/tablo_doc_commands.h"
#include "shell/frames/tb_child_frame.h"

namespace penmoor {
namespace {

MdiChildFrame* NewDrawingFrame(MdiFrame& mainFrame, MultiDocTemplate& docTemplate) {
  return new CTbChildFrame(mainFrame, docTemplate);
}

DocumentFrame* NewClipFrame(MdiFrame& mainFrame, MultiDocTemplate& docTemplate) {
  return new CClipFrame(mainFrame, docTemplate);
}

// Clip art is never edited: its view serves no editing command.
ViewHost* NewClipView() { return new CClipView(); }

ViewHost* NewDrawingView() {
  auto* view = new CTabloView();
  AddDrawingViewCommands(*view);
  return view;
}

}  // namespace

// The drawing classes go to the base as its current ones, while the clip-art classes wait in their
// own members until a bracket opens.
CTabloDocTemplate::CTabloDocTemplate()
    : MultiDocTemplate({EditorStringText(kStrDrawingDocStrings), EditorMenu(kResourceDrawing),
                        EditorAccelerators(kResourceDrawing)},
                       [] { return std::make_unique<CTabloDoc>(); }, NewDrawingFrame, NewDrawingView),
      clipFrameClass_(NewClipFrame),
      clipViewClass_(NewClipView) {}

// Takes effect at the next BeginClipArt; a bracket already open keeps the classes it put in place.
void CTabloDocTemplate::SetClipArtClasses(FrameClass frameClass, ViewClass viewClass) {
  clipFrameClass_ = std::move(frameClass);
  clipViewClass_ = std::move(viewClass);
}

void CTabloDocTemplate::BeginClipArt() {
  // A second exchange would save the clip-art classes as the ones to restore.
  if (InClipArt()) return;
  // The clip-art classes are copied in, so they remain for the next bracket.
  savedFrameClass_ = std::exchange(frameClass_, clipFrameClass_);
  savedViewClass_ = std::exchange(viewClass_, clipViewClass_);
}

void CTabloDocTemplate::EndClipArt() {
  if (!InClipArt()) return;
  // Emptying the saved classes is also what makes InClipArt false again. Both are filled and
  // emptied together, so the test on the frame class covers the view class too.
  frameClass_ = *std::exchange(savedFrameClass_, std::nullopt);
  viewClass_ = *std::exchange(savedViewClass_, std::nullopt);
}

Document* CTabloDocTemplate::CreateNewDocument() {
  Document* document = MultiDocTemplate::CreateNewDocument();
  // The cast relies on the constructor's factory, which makes CTabloDoc objects.
  if (InClipArt()) static_cast<CTabloDoc*>(document)->clipArt = 1;
  return document;
}

std::unique_ptr<DocumentCommands> CTabloDocTemplate::CreateDocumentCommands(Document& document) {
  return std::make_unique<CTabloDocCommands>(static_cast<CTabloDoc&>(document), *this);
}

}  // namespace penmoor
