// Documents of one kind with their windows: making, opening and closing.
#include "platform/ui/multi_doc_template.h"

#include <algorithm>
#include <utility>

#include "platform/ui/application.h"
#include "platform/ui/document_commands.h"
#include "platform/ui/mdi_child_frame.h"
#include "platform/ui/mdi_frame.h"
#include "platform/ui/user_prompts.h"
#include "platform/ui/view_host.h"

namespace penmoor {

// In "Main\nDrawing\nFiles", index 1 skips one newline, starts at 5, ends before 12 and gives
// "Drawing". Index 2 finds no further newline and runs to the end, "Files". Index 3 runs out of
// fields and gives an empty string.
std::string DocStringField(const std::string& strings, int index) {
  size_t start = 0;
  for (int i = 0; i < index; ++i) {
    start = strings.find('\n', start);
    if (start == std::string::npos) return {};
    ++start;
  }
  const size_t end = strings.find('\n', start);
  return strings.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// The base class is initialised first, so it reads docStrings before resources is moved into its
// member.
MultiDocTemplate::MultiDocTemplate(Resources resources, DocumentClass documentClass, FrameClass frameClass,
                                   ViewClass viewClass)
    : DocumentTemplate(DocStringField(resources.docStrings, static_cast<int>(DocString::kDocName))),
      documentClass_(std::move(documentClass)),
      frameClass_(std::move(frameClass)),
      viewClass_(std::move(viewClass)),
      resources_(std::move(resources)) {}

MultiDocTemplate::~MultiDocTemplate() {
  // Windows still open outlive the template only as empty shells.
  for (OpenDocument& open : documents_) {
    // The list is emptied before the loop, so a FrameClosing call made while a frame is destroyed
    // cannot change the list being walked.
    for (DocumentFrame* frame : std::exchange(open.frames, {})) frame->DestroyFrame();
  }
}

std::string MultiDocTemplate::GetDocString(DocString index) const {
  return DocStringField(resources_.docStrings, static_cast<int>(index));
}

Document* MultiDocTemplate::CreateNewDocument() {
  // Command targets that CloseDocument set aside are freed here, at the next creation.
  retiredCommands_.clear();
  OpenDocument open;
  open.document = documentClass_();
  open.document->SetDocTemplate(this);
  open.commands = CreateDocumentCommands(*open.document);
  documents_.push_back(std::move(open));
  // The document is held through a pointer, so its address stays the same when its list entry is
  // moved.
  return documents_.back().document.get();
}

std::unique_ptr<DocumentCommands> MultiDocTemplate::CreateDocumentCommands(Document& document) {
  return std::make_unique<DocumentCommands>(document, *this);
}

// Returns null unless the document is in this template's list and the application has a main
// window. Callers must check for that.
DocumentFrame* MultiDocTemplate::CreateNewFrame(Document& document) {
  OpenDocument* open = Find(document);
  Application* app = Application::Get();
  if (open == nullptr || app == nullptr || app->GetMainWnd() == nullptr) return nullptr;
  DocumentFrame* frame = frameClass_(*app->GetMainWnd(), *this);
  ViewHost* view = viewClass_();
  view->AttachDocument(document, open->commands.get());
  frame->SetView(view);
  // Only MDI document windows go into the main window's area. Other kinds of frame are just
  // listed.
  if (auto* child = dynamic_cast<MdiChildFrame*>(frame)) app->GetMainWnd()->AddChildFrame(*child);
  // This list decides in CanCloseFrame whether a window is the document's last.
  open->frames.push_back(frame);
  return frame;
}

void MultiDocTemplate::InitialUpdateFrame(DocumentFrame& frame, bool makeVisible) {
  // The view gets its first update before the frame is activated, and the titles follow once the
  // active window is settled.
  if (frame.GetActiveView() != nullptr) frame.GetActiveView()->OnInitialUpdate();
  if (makeVisible) frame.ActivateFrame();
  frame.UpdateFrameTitles();
}

// A null path makes a new document, any other path is read from file. The window is created before
// the content is loaded, so each failure after that has to discard both.
Document* MultiDocTemplate::OpenDocumentFile(const std::string* path, bool makeVisible) {
  Document* document = CreateNewDocument();
  DocumentFrame* frame = CreateNewFrame(*document);
  if (frame == nullptr) {
    DiscardNewDocument(*document, nullptr);
    return nullptr;
  }
  if (path == nullptr) {
    SetDefaultTitle(*document);
    if (!document->OnNewDocument()) {
      DiscardNewDocument(*document, frame);
      return nullptr;
    }
  } else if (!document->OpenDocumentFile(*path)) {
    // The error text belongs to the document, so it is shown before the document is discarded.
    ShowMessageText(document->LastError(), MessageBoxIcon::kExclamation);
    DiscardNewDocument(*document, frame);
    return nullptr;
  }
  InitialUpdateFrame(*frame, makeVisible);
  return document;
}

void MultiDocTemplate::DiscardNewDocument(Document& document, DocumentFrame* frame) {
  if (frame != nullptr) frame->DestroyFrame();
  CloseDocument(document);
}

std::vector<Document*> MultiDocTemplate::Documents() const {
  std::vector<Document*> documents;
  for (const OpenDocument& open : documents_) documents.push_back(open.document.get());
  return documents;
}

std::vector<DocumentFrame*> MultiDocTemplate::FramesOf(const Document& document) const {
  const OpenDocument* open = Find(document);
  return open != nullptr ? open->frames : std::vector<DocumentFrame*>{};
}

DocumentCommands* MultiDocTemplate::CommandsOf(const Document& document) const {
  const OpenDocument* open = Find(document);
  return open != nullptr ? open->commands.get() : nullptr;
}

void MultiDocTemplate::FrameClosing(DocumentFrame& frame) {
  // The frame does not say which document it belonged to, so every list is searched. A frame
  // already gone from them changes nothing.
  for (OpenDocument& open : documents_) std::erase(open.frames, &frame);
}

void MultiDocTemplate::CloseDocument(Document& document) {
  OpenDocument* open = Find(document);
  if (open == nullptr) return;
  // The loop walks a copy, because FrameClosing erases from the original list as frames go.
  for (DocumentFrame* frame : std::vector<DocumentFrame*>(open->frames)) frame->DestroyFrame();
  // Out of the list first, so the document's destructor runs with the
  // list already consistent.
  auto it = std::find_if(documents_.begin(), documents_.end(),
                         [&](const OpenDocument& o) { return o.document.get() == &document; });
  // The entry is looked up again after the frames are gone, then moved out. The document is
  // destroyed when this local goes out of scope, after DeleteContents has run.
  OpenDocument closing = std::move(*it);
  documents_.erase(it);
  closing.document->DeleteContents();
  // File Close runs inside the document's command target: it goes later.
  retiredCommands_.push_back(std::move(closing.commands));
}

// With two windows on a document the first closes without a question. For the last one
// SaveModified decides: false keeps the window and document, true closes the document, which also
// destroys the frames still listed for it.
bool MultiDocTemplate::CanCloseFrame(DocumentFrame& frame) {
  Document* document = frame.GetActiveDocument();
  if (document == nullptr) return true;
  if (FramesOf(*document).size() > 1) return true;
  DocumentCommands* commands = CommandsOf(*document);
  if (commands != nullptr && !commands->SaveModified()) return false;
  CloseDocument(*document);
  return true;
}

// Stops at the first document whose SaveModified returns false. Those before it have already been
// handled, but no document is closed here.
bool MultiDocTemplate::SaveAllModified() {
  for (Document* document : Documents()) {
    DocumentCommands* commands = CommandsOf(*document);
    if (commands != nullptr && !commands->SaveModified()) return false;
  }
  return true;
}

void MultiDocTemplate::CloseAllDocuments() {
  // Documents() returns a separate list, so CloseDocument can erase entries while this loop runs.
  for (Document* document : Documents()) CloseDocument(*document);
}

// Matches by address, not by content. The returned pointer refers into documents_, so it must not
// be kept across a change to that list.
MultiDocTemplate::OpenDocument* MultiDocTemplate::Find(const Document& document) {
  auto it = std::find_if(documents_.begin(), documents_.end(),
                         [&](const OpenDocument& open) { return open.document.get() == &document; });
  return it == documents_.end() ? nullptr : &*it;
}

const MultiDocTemplate::OpenDocument* MultiDocTemplate::Find(const Document& document) const {
  return const_cast<MultiDocTemplate*>(this)->Find(document);
}

}  // namespace penmoor
