// Menu item texts made from names: file names, drawing names.
#pragma once

#include <string>

namespace penmoor {

// Each "&" doubled, so a name shows as it is instead of marking an
// access key.
std::string DoubledAmpersands(const std::string& text);

}  // namespace penmoor
