// The editor as the server of its own drawings ("Penmoor.Drawing"): an
// embedded drawing's storage is laid out as a drawing file's root, its
// class id ours. Opening one works on a copy in a file of its own; saving
// puts the copy's elements back into the storage with a new picture.
#pragma once

#include <functional>
#include <string>

#include "platform/embedding/object_server.h"

namespace penmoor {

class CTabloDoc;

class DrawingObjectServer : public ObjectServer {
 public:
  // Runs the Edit (in place) and Open verbs; installed by the shell.
  using Editor = std::function<bool(ClientItem& item, bool inPlace)>;

  std::string ProgId() const override { return "Penmoor.Drawing"; }
  std::string TypeName() const override { return "Penmoor Drawing"; }
  ClassId Class() const override;
  // A compound file with our class id, or a ".pmr" file.
  bool TakesFile(const std::string& path, const ClassId& fileClass) const override;
  bool CreateFromFile(const std::string& path, Storage& storage) override;
  std::vector<std::string> Verbs() const override { return {"&Edit", "&Open"}; }
  bool DoVerb(ClientItem& item, int verb) override;

  void SetEditor(Editor editor) { editor_ = std::move(editor); }

 private:
  Editor editor_;
};

// The server the program runs with.
DrawingObjectServer& TheDrawingServer();

// An embedded drawing opened as a document of its own, in workFile (which
// is overwritten); an empty storage gives a new drawing. False when the
// storage holds no readable drawing.
bool OpenEmbeddedDrawing(Storage& storage, CTabloDoc& doc, const std::string& workFile);
// The document saved back into the storage, its picture renewed: what a
// container keeps after an edit. False when saving failed (the storage is
// left as it was).
bool StoreEmbeddedDrawing(CTabloDoc& doc, Storage& storage, const std::string& workFile);

}  // namespace penmoor
