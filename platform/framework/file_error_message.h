// The one text a user reads when a file could not be opened or saved:
// the file named once, a plain sentence on why, and the library's own
// words last, for whoever reports the fault.
//
//   Could not open "/home/ann/…/Sketches/cat.pmr".
//
//   It is not a drawing this program can read, or it is damaged.
//
//   Details: No OLE2 signature
#pragma once

#include <cstddef>
#include <exception>
#include <string>
#include <string_view>

namespace penmoor {

enum class FileAction { kOpen, kSave };

std::string FileErrorMessage(FileAction action, std::string_view path, const std::exception& failure);

// Bytes that are not printable text (control bytes, bytes outside valid
// UTF-8) as "\xNN", so that a name shows what it holds.
std::string EscapeUnprintable(std::string_view text);
// Text longer than maxCharacters keeps its start and its end with "…"
// between; the end of a path is its file name. Counts UTF-8 characters.
std::string ElideMiddle(std::string_view text, size_t maxCharacters);

}  // namespace penmoor
