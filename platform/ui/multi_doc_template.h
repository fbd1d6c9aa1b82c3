// MultiDocTemplate: makes the documents of one kind together with their
// windows. It knows the document, frame and view classes (as factories),
// the menus and keys of its windows and the document strings, and keeps
// every open document with its windows and its command target.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/document.h"
#include "platform/framework/document_template.h"
#include "platform/ui/menu_resource.h"

namespace penmoor {

class DocumentCommands;
class DocumentFrame;
class MdiFrame;
class MultiDocTemplate;
class ViewHost;

// The fields of the document strings, separated by "\n".
enum class DocString : int {
  kWindowTitle = 0,
  kDocName = 1,
  kFileNewName = 2,
  kFilterName = 3,
  kFilterExt = 4,
  kRegFileTypeId = 5,
  kRegFileTypeName = 6,
};

using DocumentClass = std::function<std::unique_ptr<Document>()>;
// A drawing window in the main frame, or a window of its own.
using FrameClass = std::function<DocumentFrame*(MdiFrame& mainFrame, MultiDocTemplate& docTemplate)>;
using ViewClass = std::function<ViewHost*()>;

// The field of "\n"-separated strings; empty when there are fewer.
std::string DocStringField(const std::string& strings, int index);

class MultiDocTemplate : public DocumentTemplate {
 public:
  struct Resources {
    std::string docStrings;
    MenuResource menu;
    AcceleratorTable accelerators;
  };

  MultiDocTemplate(Resources resources, DocumentClass documentClass, FrameClass frameClass,
                   ViewClass viewClass);
  virtual ~MultiDocTemplate();

  std::string GetDocString(DocString index) const;
  const MenuResource& Menu() const { return resources_.menu; }
  const AcceleratorTable& Accelerators() const { return resources_.accelerators; }

  // A new untitled document (path null) or the file at path, in a new
  // window; null after a failure, which the user was told of.
  virtual Document* OpenDocumentFile(const std::string* path, bool makeVisible = true);
  // A new document, known to this template, with no window yet.
  virtual Document* CreateNewDocument();
  // A new window with a new view of document.
  DocumentFrame* CreateNewFrame(Document& document);
  // The view's first update, then the frame is shown and titled.
  void InitialUpdateFrame(DocumentFrame& frame, bool makeVisible = true);

  std::vector<Document*> Documents() const;
  std::vector<DocumentFrame*> FramesOf(const Document& document) const;
  DocumentCommands* CommandsOf(const Document& document) const;
  // Forgets a frame that is being destroyed.
  void FrameClosing(DocumentFrame& frame);

  // Closes every window of the document and deletes it, without asking.
  void CloseDocument(Document& document);
  // Closing this frame closes the document: asks to save a modified one.
  // False when the user cancelled.
  bool CanCloseFrame(DocumentFrame& frame);
  // Asks to save every modified document; false when the user cancelled.
  bool SaveAllModified();
  void CloseAllDocuments();

 protected:
  // The command target that handles the file commands of a document.
  virtual std::unique_ptr<DocumentCommands> CreateDocumentCommands(Document& document);

  DocumentClass documentClass_;
  FrameClass frameClass_;
  ViewClass viewClass_;

 private:
  struct OpenDocument {
    std::unique_ptr<Document> document;
    std::unique_ptr<DocumentCommands> commands;
    std::vector<DocumentFrame*> frames;
  };
  OpenDocument* Find(const Document& document);
  const OpenDocument* Find(const Document& document) const;
  void DiscardNewDocument(Document& document, DocumentFrame* frame);

  Resources resources_;
  std::vector<OpenDocument> documents_;
  // The command targets of closed documents, deleted when the next
  // document is made or the template goes.
  std::vector<std::unique_ptr<DocumentCommands>> retiredCommands_;
};

}  // namespace penmoor
