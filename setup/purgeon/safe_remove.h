// Removing one file or empty folder named relative to a base folder,
// without ever leaving it: the name is walked from the base one folder at
// a time, following no links, and empty names, absolute names, "." and
// ".." are refused.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace penmoor {

// The folders and last name of `argument`, or nothing when it is refused.
std::optional<std::vector<std::string>> RelativeParts(std::string_view argument);

// Returns 0 or the error number (EINVAL for a refused name).
int RemoveBelow(const std::filesystem::path& base, std::string_view argument, bool folder);

// The content of a regular file below `base`, reached the same way;
// nothing when it cannot be read.
std::optional<std::string> ReadBelow(const std::filesystem::path& base, std::string_view argument);

}  // namespace penmoor
