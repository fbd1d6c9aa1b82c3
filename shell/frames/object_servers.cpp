/*
 * Registers the object servers at start and takes them out again at the end.
 */
#include "shell/frames/object_servers.h"

#include "editing/view/embedded_object_transfer.h"
#include "platform/embedding/package_server.h"
#include "render/interchange/drawing_object_server.h"

namespace penmoor {

void InstallObjectServers() {
  RegisterObjectServer(TheDrawingServer());
  RegisterObjectServer(ThePackageServer());
  SetFallbackServer(&ThePackageServer());
  InstallEmbeddedObjectTransfer();
}

void RemoveObjectServers() {
  // The transfer goes first, while both servers are still registered; they then leave in reverse
  // order.
  SetEmbeddedTransfer({});
  UnregisterObjectServer(ThePackageServer());
  UnregisterObjectServer(TheDrawingServer());
}

}  // namespace penmoor
