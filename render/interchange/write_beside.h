// Replacing a file safely: the new bytes go to a temporary file in the
// same folder, which is renamed over the target only when it was written
// whole, so a failure leaves any older file as it was.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace penmoor {

// Appends bytes to the file being written; false when they did not go in.
using ByteSink = std::function<bool(const uint8_t* bytes, size_t count)>;

// False when the file could not be written or renamed; nothing is left
// behind then.
bool WriteFileBeside(const std::string& path, const std::vector<uint8_t>& bytes);
// The same for a file written in pieces: produce hands them to the sink
// and answers false to give up.
bool WriteFileBeside(const std::string& path, const std::function<bool(const ByteSink&)>& produce);

}  // namespace penmoor
