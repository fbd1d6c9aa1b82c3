// Making a new embedded object of a drawing: its item on a storage of its
// own, filled by the server, and the CPicOle that shows it at the size
// its picture gives.
#pragma once

#include <string>

namespace penmoor {

class CDocumentPage;
class CPicOle;
class CTabloDoc;
class ObjectServer;
class Storage;

// The picture's size when the object tells none: an inch each way.
inline constexpr int32_t kDefaultObjectSize = 1440;

// Null when the server could not read the file (no item is left behind).
// The object is in no tree yet; inside an open change of page.
CPicOle* EmbedFile(CTabloDoc& doc, CDocumentPage& page, ObjectServer& server, const std::string& path);

// The same for an object whose storage is given whole (a pasted one):
// its elements and class id are copied into the new item's storage.
CPicOle* EmbedStorage(CTabloDoc& doc, CDocumentPage& page, Storage& source);

}  // namespace penmoor
