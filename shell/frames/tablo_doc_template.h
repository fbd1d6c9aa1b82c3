// CTabloDocTemplate: the editor's one document template. It makes
// drawings (CTabloDoc) in drawing windows (CTbChildFrame) with their
// view, and can for the span of one opening put the clip-art window and
// view classes in their place, so the drawing comes up as floating clip
// art instead.
#pragma once

#include <memory>
#include <optional>

#include "platform/ui/multi_doc_template.h"

namespace penmoor {

class CTabloDocTemplate : public MultiDocTemplate {
 public:
  CTabloDocTemplate();

  // The classes BeginClipArt puts in place: at first the floating
  // clip-art window (CClipFrame) and its view (CClipView).
  void SetClipArtClasses(FrameClass frameClass, ViewClass viewClass);

  // Saves the frame and view classes and puts the clip-art ones in their
  // place; nothing while classes are saved, so nested brackets keep the
  // first saved.
  void BeginClipArt();
  // Puts the saved classes back; nothing when none are saved.
  void EndClipArt();
  bool InClipArt() const { return savedFrameClass_.has_value(); }

  // A drawing made while the clip-art classes are in place is clip art.
  Document* CreateNewDocument() override;

 protected:
  // A drawing's commands: the file commands and the Document command.
  std::unique_ptr<DocumentCommands> CreateDocumentCommands(Document& document) override;

 private:
  FrameClass clipFrameClass_;
  ViewClass clipViewClass_;
  std::optional<FrameClass> savedFrameClass_;
  std::optional<ViewClass> savedViewClass_;
};

// BeginClipArt for its lifetime: one opening as clip art.
class ClipArtScope {
 public:
  explicit ClipArtScope(CTabloDocTemplate& docTemplate) : docTemplate_(docTemplate) { docTemplate.BeginClipArt(); }
  ~ClipArtScope() { docTemplate_.EndClipArt(); }
  ClipArtScope(const ClipArtScope&) = delete;
  ClipArtScope& operator=(const ClipArtScope&) = delete;

 private:
  CTabloDocTemplate& docTemplate_;
};

}  // namespace penmoor
