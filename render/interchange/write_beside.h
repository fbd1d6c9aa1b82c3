// Replacing a file safely: the new bytes go to a temporary file in the
// same folder, which is renamed over the target only when it was written
// whole, so a failure leaves any older file as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace penmoor {

// False when the file could not be written or renamed; nothing is left
// behind then.
bool WriteFileBeside(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace penmoor
