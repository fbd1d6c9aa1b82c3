// DocumentCommands: the file commands of one document (Save, Save As,
// Close) and the question whether to save changes before it goes.
#pragma once

#include "platform/ui/command_target.h"

namespace penmoor {

class Document;
class MultiDocTemplate;

class DocumentCommands : public CommandTarget {
 public:
  DocumentCommands(Document& document, MultiDocTemplate& docTemplate);

  Document& GetDocument() const { return document_; }

  // Save: under the document's name, or as Save As for an untitled or
  // read-only one. False when it failed or the user cancelled.
  bool DoFileSave();
  // Asks for a name, then saves under it.
  bool DoSaveAs();
  // A modified document: asks whether to save it first. False when the
  // user cancelled or the save failed, so the document must stay.
  virtual bool SaveModified();
  // File Close: closes every window of the document unless the user
  // cancelled.
  void OnFileClose();

 protected:
  // The answer to a failed save or open, as the document reported it.
  void ReportFailure() const;

 private:
  bool SaveTo(const std::string& path);

  Document& document_;
  MultiDocTemplate& docTemplate_;
};

}  // namespace penmoor
