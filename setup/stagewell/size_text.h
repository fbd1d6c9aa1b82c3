// How sizes and folders are shown in the setup dialogs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace penmoor {

std::string MegabytesText(int64_t bytes);  // "%.2f MB" of bytes / 1024 / 1024
std::string KilobytesText(int64_t bytes);  // "%ld K" of bytes / 1024, truncated
// The folder, or its first 22 characters and "..." when it is longer than
// 23; characters, not bytes, so no UTF-8 sequence is cut.
std::string ShortFolderText(std::string_view folder);

}  // namespace penmoor
