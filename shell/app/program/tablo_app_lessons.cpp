// Opening a lesson: a drawing read, not edited in place, found again
// when it is chosen a second time.
#include <QMdiSubWindow>
#include <filesystem>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/document_frame.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/recent_file_menu.h"
#include "platform/ui/same_file.h"
#include "shell/app/program/lesson_fit.h"
#include "shell/app/program/tablo_app.h"
#include "shell/frames/tablo_doc_template.h"

namespace penmoor {
Document* CTabloApp::OpenLesson(const std::string& path) {
  for (CTabloDoc* drawing : OpenDrawings()) {
    if (drawing->lessonSource.empty() || !SameFile(drawing->lessonSource, path)) continue;
    const std::vector<DocumentFrame*> frames = DocTemplate().FramesOf(*drawing);
    if (!frames.empty()) frames.front()->ActivateFrame(kShowMaximized);
    return drawing;
  }
  Document* document = OpenDocumentFile(path);
  auto* drawing = dynamic_cast<CTabloDoc*>(document);
  if (drawing == nullptr) return document;
  // Saving asks for a new name, offered without the lesson's extension.
  if (RecentFileMenu* recent = RecentFiles()) recent->Forget(drawing->GetPathName());
  drawing->SetPathName(nullptr);
  drawing->SetTitle(std::filesystem::path(path).stem().string());
  drawing->lessonSource = path;
  const std::vector<DocumentFrame*> frames = DocTemplate().FramesOf(*drawing);
  if (!frames.empty()) {
    if (auto* view = dynamic_cast<CTabloView*>(frames.front()->GetActiveView())) KeepPageFitted(*view);
  }
  return drawing;
}

}  // namespace penmoor
