/*
 * Keeps the list of object servers and picks one by class id or by file. The list and the fallback
 * are plain pointers without ownership, so a server must outlive its registration. Where several
 * registered servers match, the one registered first wins.
 */
#include "platform/embedding/object_server.h"

#include <algorithm>

#include "platform/storage/compound_file.h"
#include "platform/storage/storage_error.h"

namespace penmoor {
namespace {

std::vector<ObjectServer*>& Servers() {
  static std::vector<ObjectServer*> servers;
  return servers;
}

ObjectServer*& Fallback() {
  static ObjectServer* fallback = nullptr;
  return fallback;
}

ClassId RootClassOf(const std::string& path) {
  try {
    return CompoundFile::Open(path, Access::kRead).Root().GetClassId();
  } catch (const StorageError&) {
    return ClassId{};
  }
}

}  // namespace

void RegisterObjectServer(ObjectServer& server) {
  if (std::find(Servers().begin(), Servers().end(), &server) == Servers().end()) Servers().push_back(&server);
}

void UnregisterObjectServer(ObjectServer& server) {
  std::erase(Servers(), &server);
  // Otherwise later searches would still call the removed server through this pointer.
  if (Fallback() == &server) Fallback() = nullptr;
}

void SetFallbackServer(ObjectServer* server) { Fallback() = server; }

ObjectServer* FindObjectServer(const ClassId& id) {
  // Zero stands for "no class", so it must not match a server.
  if (id == ClassId{}) return nullptr;
  for (ObjectServer* server : Servers()) {
    if (server->Class() == id) return server;
  }
  // The fallback can be set without being in the list.
  if (Fallback() != nullptr && Fallback()->Class() == id) return Fallback();
  return nullptr;
}

ObjectServer* ServerForFile(const std::string& path) {
  const ClassId fileClass = RootClassOf(path);
  for (ObjectServer* server : Servers()) {
    // Passed over here even when registered, so that it cannot claim a file before a later server
    // is asked.
    if (server != Fallback() && server->TakesFile(path, fileClass)) return server;
  }
  return Fallback() != nullptr && Fallback()->TakesFile(path, fileClass) ? Fallback() : nullptr;
}

const std::vector<ObjectServer*>& ObjectServers() { return Servers(); }

}  // namespace penmoor
