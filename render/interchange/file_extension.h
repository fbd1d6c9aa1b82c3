// The extension of a file name as the interchange code compares it.
#pragma once

#include <string>
#include <string_view>

namespace penmoor {

// The text after the last full stop of the file name (not of its
// folders), lower-cased; empty when the name has none.
std::string LowerExtension(std::string_view path);

}  // namespace penmoor
