// A packaged file's picture: the icon the desktop theme gives its type
// (a plain sheet when the theme has none) above its name, as a DIB at
// 96 pixels an inch.
#pragma once

#include <string>

#include "platform/embedding/presentation_stream.h"

namespace penmoor {

Presentation PackagePicture(const std::string& fileName);

}  // namespace penmoor
