// Whether two paths name one file: the same file on disk, or (for files
// gone or not yet there) the same path once resolved.
#pragma once

#include <string>

namespace penmoor {

bool SameFile(const std::string& a, const std::string& b);

}  // namespace penmoor
