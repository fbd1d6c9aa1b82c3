// CTabloDocCommands: the commands of one drawing. Besides the file
// commands every document has, the Document command edits the page
// size, the grid and the ruler unit.
#pragma once

#include "platform/ui/document_commands.h"

namespace penmoor {

class CTabloDoc;

class CTabloDocCommands : public DocumentCommands {
 public:
  CTabloDocCommands(CTabloDoc& drawing, MultiDocTemplate& docTemplate);

  // The Document dialog; OK sets the page size (its top-left corner
  // kept), the grid and the ruler unit, and updates every view.
  void OnDocumentSettings();

  // A drawing edited in place inside this one goes back into its object
  // first, so the question to save covers what was drawn there.
  bool SaveModified() override;

 private:
  CTabloDoc& drawing_;
};

}  // namespace penmoor
