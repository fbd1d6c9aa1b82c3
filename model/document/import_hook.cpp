/*
 * Passes imports to a replaceable function; without one, every import returns false.
 */
#include "model/document/import_hook.h"

namespace penmoor {

ImportFileFunction g_importFile = nullptr;

bool ImportFile(const std::string& path, int mode, CPicObj* target) {
  return g_importFile != nullptr && g_importFile(path, mode, target);
}

}  // namespace penmoor
