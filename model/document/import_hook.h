// The entry point for foreign files, which the import code (above the
// document) installs. Mode 0 only asks whether the file's kind is known;
// mode 1 imports it under target.
#pragma once

#include <string>

namespace penmoor {

class CPicObj;

using ImportFileFunction = bool (*)(const std::string& path, int mode, CPicObj* target);
extern ImportFileFunction g_importFile;

// False when no import code is installed.
bool ImportFile(const std::string& path, int mode, CPicObj* target);

}  // namespace penmoor
