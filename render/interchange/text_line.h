// Line reading shared by the text-format readers: lines end with CR, LF
// or either pair of them, whatever system wrote the file.
#pragma once

#include <cstdint>
#include <cstdio>

namespace penmoor {

// Reads one line into buffer, at most capacity - 1 bytes (the rest of a
// longer line is read and dropped), always NUL-terminated. A CR and an LF
// straight after it, in either order, make one line end. False only at
// the end of the file with nothing read, so a last empty line is the end.
bool ReadTextLine(std::FILE* stream, char* buffer, int32_t capacity);

}  // namespace penmoor
