// The DXF step of the import dispatcher.
#pragma once

#include <string>

namespace penmoor {

class CPicObj;

// False when the file is no DXF file (the next step is tried). What the
// import left out is told in one message.
bool ImportDxfStep(const std::string& path, CPicObj& target);

}  // namespace penmoor
