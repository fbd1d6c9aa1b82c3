/*
 * Takes a line from a C stream byte by byte, counting even the bytes that do not fit, so that the
 * count and the end-of-file mark together decide the answer.
 */
#include "render/interchange/text_line.h"

namespace penmoor {

bool ReadTextLine(std::FILE* stream, char* buffer, int32_t capacity) {
  int64_t characters = 0;
  bool atEnd = false;
  for (;;) {
    const int c = std::fgetc(stream);
    if (c == EOF) {
      atEnd = true;
      break;
    }
    if (c == '\r' || c == '\n') {
      const int next = std::fgetc(stream);
      if (next == EOF) {
        atEnd = true;
      } else if (next != (c == '\r' ? '\n' : '\r')) {
        // The byte belongs to the next line, so it goes back.
        std::ungetc(next, stream);
      }
      break;
    }
    if (characters < capacity - 1) buffer[characters] = static_cast<char>(c);
    ++characters;
  }
  if (capacity > 0) buffer[characters < capacity - 1 ? characters : capacity - 1] = '\0';
  return characters > 0 || !atEnd;
}

}  // namespace penmoor
