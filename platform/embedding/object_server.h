// The object servers of this program: each makes, shows and opens one
// kind of embedded object. The editor serves its own drawings; a package
// server keeps any other file whole. An item whose class no server owns
// is kept as it came and shown by its picture, never opened.
#pragma once

#include <string>
#include <vector>

#include "platform/storage/storage.h"

namespace penmoor {

class ClientItem;

class ObjectServer {
 public:
  virtual ~ObjectServer() = default;

  // The program id ("Penmoor.Drawing") and the name people see.
  virtual std::string ProgId() const = 0;
  virtual std::string TypeName() const = 0;
  virtual ClassId Class() const = 0;

  // Whether Insert Object from this file makes one of this server's
  // objects; fileClass is the root class id of a compound file (zero for
  // other files).
  virtual bool TakesFile(const std::string& path, const ClassId& fileClass) const = 0;
  // Fills the new object's storage from the file, its picture included.
  // False when the file cannot be read.
  virtual bool CreateFromFile(const std::string& path, Storage& storage) = 0;

  // Menu texts of the verbs, the primary one first.
  virtual std::vector<std::string> Verbs() const = 0;
  // Runs a verb (an index into Verbs) on the item; false when it could
  // not be done.
  virtual bool DoVerb(ClientItem& item, int verb) = 0;
};

// The server stays registered for the rest of the program (or until
// unregistered, in tests).
void RegisterObjectServer(ObjectServer& server);
void UnregisterObjectServer(ObjectServer& server);
// Takes the files no other server takes.
void SetFallbackServer(ObjectServer* server);

// Null for a class no server owns.
ObjectServer* FindObjectServer(const ClassId& id);
// The server Insert Object from file uses; null when none takes it.
ObjectServer* ServerForFile(const std::string& path);
const std::vector<ObjectServer*>& ObjectServers();

}  // namespace penmoor
