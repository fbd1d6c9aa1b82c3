/*
 * Finds an object's server through its item's class and runs verbs on it by index. An object
 * without an item or server counts as having no verbs, so the range check in DoObjectVerb also
 * guarantees the server and item it then dereferences.
 */
#include "editing/view/object_verbs.h"

#include "model/document/page_application.h"
#include "model/document/pic_ole.h"
#include "model/document/tablo_cntr_item.h"
#include "platform/embedding/object_server.h"

namespace penmoor {
namespace {

ObjectServer* ServerOf(const CPicOle& object) {
  return object.item == nullptr ? nullptr : FindObjectServer(object.item->GetClassId());
}

}  // namespace

int ObjectVerbCount(const CPicOle& object) {
  const ObjectServer* server = ServerOf(object);
  return server == nullptr ? 0 : static_cast<int>(server->Verbs().size());
}

bool DoObjectVerb(CPicOle& object, int verb) {
  if (verb < 0 || verb >= ObjectVerbCount(object)) return false;
  // Lives until the return, so the wait cursor covers the whole verb.
  WaitScope wait;
  return ServerOf(object)->DoVerb(*object.item, verb);
}

}  // namespace penmoor
