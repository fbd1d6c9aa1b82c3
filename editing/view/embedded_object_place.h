// Putting a new embedded object into the view's drawing, as Insert
// Object, Import and a paste do: frontmost in the edited group, the only
// selection, centred on a point or, without one, brought into view.
#pragma once

#include <string>

#include "model/geometry/point.h"

namespace penmoor {

class CPicOle;
class CTabloView;
class ObjectServer;

// Inside an open change of the view's page.
void PlaceNewObject(CTabloView& view, CPicOle& pic, const Point* where);

// The file embedded by its server and placed, in one change of the
// view's page. False (with message 102) when the server could not make
// the object.
bool InsertObjectFromFile(CTabloView& view, ObjectServer& server, const std::string& path, const Point* where);

inline constexpr uint32_t kMsgObjectNotCreated = 102;
inline constexpr const char* kObjectNotCreatedText =
    "Failed to create object.  Make sure the object is entered in the system registry.";

}  // namespace penmoor
