// Clip art and lessons: the Motifry menu and its Lessons submenu, Open as
// Motifry, and opening a drawing in a clip-art window.
#include <filesystem>

#include "editing/view/tablo_view.h"
#include "model/document/tablo_doc.h"
#include "platform/ui/command_ui.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/string_table.h"
#include "platform/ui/user_prompts.h"
#include "platform/ui/view_host.h"
#include "shell/app/program/tablo_app.h"
#include "shell/frames/clip_art_opening.h"
#include "shell/frames/clip_frame.h"
#include "shell/frames/editor_commands.h"
#include "shell/frames/editor_strings.h"
#include "shell/frames/main_frame.h"
#include "shell/frames/tablo_doc_template.h"

namespace penmoor {
namespace {

constexpr size_t kMotifryCapacity = kCmdMotifryLast - kCmdMotifryFirst + 1;
constexpr size_t kLessonCapacity = kCmdLessonLast - kCmdLessonFirst + 1;

// The list's names on its placeholder and after it; the empty text
// when there are none. Either way the item can be chosen.
void FillMenuDrawings(CommandUI& ui, const MenuDrawingList& list, EditorString emptyText) {
  const std::vector<std::string> texts = MenuTexts(list);
  ui.ReplaceWithItems(texts.empty() ? std::vector<std::string>{LoadString(emptyText)} : texts);
  ui.Enable(true);
}

// The file of the drawing chosen from a list; empty when there is none,
// told to the user when the folder holds none at all.
std::string ChosenDrawing(const MenuDrawingList& list, size_t index, EditorString missingFolder) {
  if (list.drawings.empty()) {
    ShowMessageBox(missingFolder, MessageBoxIcon::kExclamation);
    return {};
  }
  return list.PathOf(index);
}

}  // namespace

void CTabloApp::AddClipArtCommands() {
  CommandMap& map = MessageMap();
  map.OnUpdate(kCmdMotifryFirst, [this](CommandUI& ui) {
    motifry_ = CollectMenuDrawings(options_.programFolder, LoadString(kStrMotifryFolder), kMotifryCapacity);
    FillMenuDrawings(ui, motifry_, kStrNoMotifry);
  });
  map.OnUpdate(kCmdLessonFirst, [this](CommandUI& ui) {
    lessons_ = CollectMenuDrawings(options_.programFolder, LoadString(kStrLessonsFolder), kLessonCapacity);
    FillMenuDrawings(ui, lessons_, kStrNoLessons);
  });
  map.OnRange(kCmdMotifryFirst, kCmdMotifryLast, [this](uint32_t id) { OnMotifry(id); });
  map.OnRange(kCmdLessonFirst, kCmdLessonLast, [this](uint32_t id) { OnLesson(id); });
  map.On(kCmdOpenAsMotifry, [this] { OnOpenAsMotifry(); });
}

void CTabloApp::OnMotifry(uint32_t id) {
  const std::string path = ChosenDrawing(motifry_, id - kCmdMotifryFirst, kStrMotifryFolderMissing);
  if (path.empty()) return;
  CTabloView* active = ActiveDrawingView(MainFrame());
  if (active != nullptr) active->SetKeepTextEdit(true);
  {
    ClipArtScope clipArt(DocTemplate());
    OpenAsClipArt(path);
  }
  if (active != nullptr) {
    active->activateWindow();
    active->setFocus();
    active->SetKeepTextEdit(false);
  }
}

void CTabloApp::OnLesson(uint32_t id) {
  const std::string path = ChosenDrawing(lessons_, id - kCmdLessonFirst, kStrLessonsFolderMissing);
  if (path.empty()) return;
  childrenMaximized_ = true;
  GetMainWnd()->showMaximized();
  OpenLesson(path);
}

void CTabloApp::OnOpenAsMotifry() {
  OpeningAsClipArtScope opening;
  ClipArtScope clipArt(DocTemplate());
  FileDialogRequest request;
  request.title = LoadString(kStrOpenAsMotifryTitle);
  request.filter = DocTemplate().GetDocString(DocString::kFilterName);
  const std::optional<std::string> path = CurrentUserPrompts().AskOpenFileName(request);
  if (path.has_value()) OpenAsClipArt(*path);
}

Document* CTabloApp::OpenAsClipArt(const std::string& path) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(path, error);
  const std::string full = error ? path : absolute.lexically_normal().string();
  Document* open = FindOpenDocument(full);
  if (open == nullptr) return OpenDocumentFile(full);
  if (ClipArtFrame* shown = MainFrame().FindClipFrame(*open)) {
    shown->BringToTop();
    return open;
  }
  // Open in a drawing window: a clip-art window of its own beside it.
  ClipArtScope clipArt(DocTemplate());
  DocumentFrame* frame = DocTemplate().CreateNewFrame(*open);
  if (frame == nullptr) return nullptr;
  DocTemplate().InitialUpdateFrame(*frame);
  return open;
}

}  // namespace penmoor
